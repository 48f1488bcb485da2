// startup_probe --program|--empty-window|--memory <start>
//
// One start of a whole process, for startup_bench: `--program` runs the runner's own start-up
// (the engine with its native services and plug-ins, then the program's entry) against the sample
// service at the compiled-in address; `--empty-window` only shows an empty Qt window. Either exits
// once its first tab (or its window) has painted and prints "painted <ns>": the nanoseconds from
// <start>, the driver's CLOCK_MONOTONIC reading taken just before it started this process, and
// "rss <kB>", its resident memory then. `--program` also prints where the start went, one
// "phase <name> <ns>" line a step (main entered, the application object made, each of the two
// start-up requests sent and answered, as the program's console shows them).
//
// `--memory` starts as `--program` does, then waits for the first tab's pictures and prints
// "rss <kB>" with its breakdown ("breakdown <kind>: <kB>"), and again once the top video has played
// a few seconds ("rss-playing", "breakdown-playing"): the program's own memory, in a process that
// holds nothing else (the service runs in the driver).
#include "bench/zlvbenchmemory.h"
#include "platform/ui/zlvnetworkimage.h"
#include "runner/core/zlvrunnermain.h"
#include "sections/core/uisection/zlvglobaltopvideowidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {
long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The nanoseconds from the driver's start at which each phase was first seen, in order.
std::vector<std::pair<std::string, long long>> g_phases;
long long g_start = 0;
QtMessageHandler g_console = nullptr;

void phase(const std::string &name) {
    for (const auto &[seen, ns] : g_phases) {
        if (seen == name)
            return;
    }
    g_phases.emplace_back(name, monotonicNs() - g_start);
}

// The program's console, passed on as it is: its request lines mark the phases.
void watchConsole(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    static bool response = false;
    if (message == QLatin1String("*** Request ***"))
        response = false;
    else if (message == QLatin1String("*** Response ***"))
        response = true;
    else if (message.startsWith(QLatin1String("uri: "))) {
        const char *verb = response ? " answered" : " sent";
        if (message.contains(QLatin1String("/mkt/block/getIndexListNew")))
            phase(std::string("tab list request") + verb);
        else if (message.contains(QLatin1String("/mkt/block/getByIndex")))
            phase(std::string("first tab request") + verb);
    }
    if (g_console)
        g_console(type, context, message);
}

void printMemory(const char *rss, const char *breakdown) {
    std::printf("%s %ld\n", rss, ZlvBenchMemory::residentKb());
    for (const auto &[kind, kb] : ZlvBenchMemory::breakdown())
        std::printf("%s %s: %ld\n", breakdown, kind.c_str(), kb);
    std::fflush(stdout);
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
                for (const auto &[name, ns] : g_phases)
                    std::printf("phase %s %lld\n", name.c_str(), ns);
                std::printf("painted %lld\n", monotonicNs() - m_start);
                printMemory("rss", "breakdown");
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

// Every widget of the program's windows that is `className` (the program's classes live in its
// library, so they are told by name).
template <class T> std::vector<T *> widgetsOf(const char *className) {
    std::vector<T *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->inherits(className))
                found.push_back(static_cast<T *>(widget));
        }
    }
    return found;
}

// Polls until the first tab is there with its pictures, then until its top video plays.
class MemoryProbe final : public QObject {
public:
    MemoryProbe() {
        m_clock.start();
        m_poll.setInterval(100);
        connect(&m_poll, &QTimer::timeout, this, &MemoryProbe::poll);
        m_poll.start();
    }

private:
    void poll() {
        if (m_clock.elapsed() > 30000) {
            std::fprintf(stderr, "startup_probe --memory: the first tab did not come\n");
            QCoreApplication::exit(1);
            return;
        }
        if (!m_tabMeasured) {
            if (widgetsOf<QWidget>("ZLVHomeScreenTemplate").empty())
                return;
            const auto images = widgetsOf<ZlvNetworkImage>("ZlvNetworkImage");
            for (const ZlvNetworkImage *image : images) {
                if (image->isVisible() && image->state() == ZlvNetworkImage::State::loading)
                    return;
            }
            if (images.empty())
                return;
            m_tabMeasured = true;
            m_poll.stop();
            // The pictures' fade-in.
            QTimer::singleShot(500, this, [this] {
                printMemory("rss", "breakdown");
                m_poll.start();
            });
            return;
        }
        const auto videos = widgetsOf<ZLVGlobalTopVideoWidget>("ZLVGlobalTopVideoWidget");
        const bool playing =
            std::any_of(videos.begin(), videos.end(),
                        [](const ZLVGlobalTopVideoWidget *video) { return video->isPlaying(); });
        if (!playing && m_clock.elapsed() < 15000)
            return;
        m_poll.stop();
        // A few seconds of frames.
        QTimer::singleShot(playing ? 2000 : 0, this, [] {
            printMemory("rss-playing", "breakdown-playing");
            QCoreApplication::exit(0);
        });
    }

    QTimer m_poll;
    QElapsedTimer m_clock;
    bool m_tabMeasured = false;
};
} // namespace

int main(int argc, char **argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const long long start = argc > 2 ? std::stoll(argv[2]) : monotonicNs();
    g_start = start;
    phase("main entered");
    QApplication application(argc, argv);
    phase("application object made");
    if (mode == "--empty-window") {
        FirstPaint painted(QString(), start);
        application.installEventFilter(&painted);
        QWidget window;
        window.resize(1280, 800);
        window.show();
        return QApplication::exec();
    }
    if (mode == "--memory") {
        QStandardPaths::setTestModeEnabled(true);
        MemoryProbe probe;
        return ZlvRunnerMain::run();
    }
    if (mode != "--program")
        return 2;
    // A store of its own: no signed-in session, so the start sends its two requests.
    QStandardPaths::setTestModeEnabled(true);
    g_console = qInstallMessageHandler(watchConsole);
    // The first tab's sections live in blocks of its column.
    FirstPaint painted(QStringLiteral("homeSectionBlock"), start);
    application.installEventFilter(&painted);
    return ZlvRunnerMain::run();
}
