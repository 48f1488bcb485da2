// startup_probe --program|--empty-window <start>
//
// One start of a whole process, for startup_bench: `--program` runs the runner's own start-up
// (the engine with its native services and plug-ins, then the program's entry) against the sample
// service at the compiled-in address; `--empty-window` only shows an empty Qt window. Either exits
// once its first tab (or its window) has painted and prints "painted <ns>": the nanoseconds from
// <start>, the driver's CLOCK_MONOTONIC reading taken just before it started this process.
#include "runner/core/zlvrunnermain.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <string>

namespace {
long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Quits after the first paint of a widget named `name` (or of any widget when it is empty).
class FirstPaint final : public QObject {
public:
    FirstPaint(QString name, long long start)
        : m_name(std::move(name))
        , m_start(start) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!m_done && event->type() == QEvent::Paint &&
            (m_name.isEmpty() || watched->objectName() == m_name)) {
            m_done = true;
            // After this paint has been drawn.
            QTimer::singleShot(0, qApp, [this] {
                std::printf("painted %lld\n", monotonicNs() - m_start);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QString m_name;
    long long m_start;
    bool m_done = false;
};
} // namespace

int main(int argc, char **argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const long long start = argc > 2 ? std::stoll(argv[2]) : monotonicNs();
    QApplication application(argc, argv);
    if (mode == "--empty-window") {
        FirstPaint painted(QString(), start);
        application.installEventFilter(&painted);
        QWidget window;
        window.resize(1280, 800);
        window.show();
        return QApplication::exec();
    }
    if (mode != "--program")
        return 2;
    // A store of its own: no signed-in session, so the start sends its two requests.
    QStandardPaths::setTestModeEnabled(true);
    // The first tab's sections live in blocks of its column.
    FirstPaint painted(QStringLiteral("homeSectionBlock"), start);
    application.installEventFilter(&painted);
    return ZlvRunnerMain::run();
}
