// Start-up as whole processes, against a sample service this driver runs at the compiled-in
// address: from exec to the first tab painted (startup_probe --program: the runner's start-up and
// the program's entry) beside a process that shows an empty Qt window and exits at its first paint
// (startup_probe --empty-window) plus the two start-up requests (the tab list, then the first
// tab's page) sent bare from here. Several runs of each; medians.
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvjson.h"
#include "platform/core/zlvtls.h"
#include "sample-service/lib/zlvsampleservice.h"
#include "zlvconfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <optional>
#include <vector>

namespace {
constexpr int kRuns = 7;

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from exec to the probe's first paint; nothing when it failed.
std::optional<double> probe(const QString &mode) {
    QTemporaryDir home; // a fresh store (no session) for every run
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe");
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    process.start(program, {mode, QString::number(monotonicNs())});
    loop.exec(); // the sample service answers from this loop meanwhile
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("painted "))
            return line.mid(8).toDouble() / 1e6;
    }
    std::cerr << "startup_probe " << mode.toStdString()
              << " painted nothing: " << process.readAllStandardError().right(400).toStdString() << '\n';
    return std::nullopt;
}

// Milliseconds for one request sent bare through the pipeline.
std::optional<double> bareRequest(const QString &path, const ZlvJson &parameters) {
    QEventLoop loop;
    bool answered = false;
    QElapsedTimer clock;
    clock.start();
    ZLVQuibNetWorkRequest::POST_RequestForResponse(path, parameters, nullptr,
                                                   [&](std::optional<ZLVResponse> response) {
                                                       answered = response.has_value();
                                                       loop.quit();
                                                   });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!answered)
        return std::nullopt;
    return double(clock.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char **argv) {
    QGuiApplication application(argc, argv); // the sample service paints its pictures
    ZlvTls::installTrustedCa();
    ZlvSampleService service;
    if (!service.listen(quint16(zlvconfig::kSamplePort))) {
        std::cerr << "startup_bench: the sample service could not listen on its port "
                  << zlvconfig::kSamplePort << " (is another one running?)\n";
        return 1;
    }
    std::vector<double> program;
    std::vector<double> empty;
    std::vector<double> requests;
    for (int run = 0; run < kRuns; ++run) {
        if (const auto ms = probe(QStringLiteral("--empty-window")))
            empty.push_back(*ms);
        if (const auto ms = probe(QStringLiteral("--program")))
            program.push_back(*ms);
        const auto tabs = bareRequest(QStringLiteral("/mkt/block/getIndexListNew"), ZlvJson{{"parentId", 0}});
        const auto page =
            bareRequest(QStringLiteral("/mkt/block/getByIndex"),
                        ZlvJson{{"version", "0"}, {"blockIndex", "APP_HOT_PROGRAM"}, {"parentId", "0"}});
        if (tabs && page)
            requests.push_back(*tabs + *page);
    }
    if (program.empty() || empty.empty() || requests.empty()) {
        std::cerr << "startup_bench: a part did not run\n";
        return 1;
    }
    const double floor = median(empty) + median(requests);
    std::cout << "start-up, whole processes, medians of " << kRuns << " runs:\n"
              << "  exec to the first tab painted: " << median(program) << " ms\n"
              << "  exec to an empty window painted: " << median(empty) << " ms\n"
              << "  the two start-up requests sent bare: " << median(requests) << " ms\n"
              << "start-up to the first tab (process): " << median(program) << " ms vs floor " << floor
              << " ms (empty-window process + the two bare requests), ratio " << median(program) / floor
              << " (aim 1.5)\n";
    return 0;
}
