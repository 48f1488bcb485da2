// Start-up as whole processes, against a sample service this driver runs at the compiled-in
// address: from exec to the first tab painted (startup_probe --program: the runner's start-up and
// the program's entry) beside a process that shows an empty Qt window and exits at its first paint
// (startup_probe --empty-window) plus the two start-up requests (the tab list, then the first
// tab's page) sent bare from here. Several runs of each; medians. Then the program's resident
// memory in a process of its own after its first tab (startup_probe --memory), beside the empty
// window's, with where it goes.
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

// What the probe printed; nothing when it failed.
std::optional<QList<QByteArray>> probeLines(const QString &mode);

// Milliseconds from exec to the probe's first paint; nothing when it failed. `rssKb` gets the
// resident memory the probe had then; `phases`, when given, the milliseconds at which each phase
// the probe printed was seen.
std::optional<double> probe(const QString &mode, long *rssKb = nullptr,
                            std::vector<std::pair<std::string, double>> *phases = nullptr) {
    const auto lines = probeLines(mode);
    if (!lines)
        return std::nullopt;
    std::optional<double> painted;
    for (const QByteArray &line : *lines) {
        if (phases && line.startsWith("phase ")) {
            const qsizetype last = line.lastIndexOf(' ');
            phases->emplace_back(line.mid(6, last - 6).toStdString(), line.mid(last + 1).toDouble() / 1e6);
        }
        if (line.startsWith("painted "))
            painted = line.mid(8).toDouble() / 1e6;
        if (rssKb && line.startsWith("rss "))
            *rssKb = line.mid(4).toLong();
    }
    if (!painted)
        std::cerr << "startup_probe " << mode.toStdString() << " painted nothing\n";
    return painted;
}

std::optional<QList<QByteArray>> probeLines(const QString &mode) {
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
    if (process.exitCode() != 0) {
        std::cerr << "startup_probe " << mode.toStdString()
                  << " failed: " << process.readAllStandardError().right(400).toStdString() << '\n';
        return std::nullopt;
    }
    return process.readAllStandardOutput().split('\n');
}

// One measurement a probe printed: its resident kB, the clean pages of files among them, and its
// breakdown, a row a line.
struct Memory {
    long kb = 0;
    long cleanKb = 0;
    std::string rows;
};

Memory memoryOf(const QList<QByteArray> &lines, const QByteArray &rss, const QByteArray &breakdown) {
    const QByteArray rssKey = rss + ' ';
    const QByteArray rowKey = breakdown + ' ';
    Memory memory;
    for (const QByteArray &line : lines) {
        if (line.startsWith(rssKey)) {
            memory.kb = line.mid(rssKey.size()).toLong();
        } else if (line.startsWith(rowKey)) {
            memory.rows += "  " + line.mid(rowKey.size()).toStdString() + '\n';
            if (line.contains("clean pages of files"))
                memory.cleanKb = line.mid(line.lastIndexOf(' ') + 1).toLong();
        }
    }
    return memory;
}

// The program's memory in a process of its own, beside an empty window's, with the breakdowns.
void printMemory(long emptyWindowKb) {
    const auto lines = probeLines(QStringLiteral("--memory"));
    if (!lines || emptyWindowKb <= 0) {
        std::cerr << "startup_bench: the memory probe did not run\n";
        return;
    }
    const Memory empty = memoryOf(probeLines(QStringLiteral("--empty-window")).value_or(QList<QByteArray>()),
                                  "rss", "breakdown");
    const Memory tab = memoryOf(*lines, "rss", "breakdown");
    const Memory playing = memoryOf(*lines, "rss-playing", "breakdown-playing");
    const long emptyPrivate = empty.kb - empty.cleanKb;
    const long tabPrivate = tab.kb - tab.cleanKb;
    std::cout << "resident memory, whole processes (the service runs in this driver):\n"
              << "  an empty window painted: " << emptyWindowKb << " kB\n"
              << "  the program after its first tab with its pictures: " << tab.kb << " kB, "
              << double(tab.kb - emptyWindowKb) / 1024 << " MB above the empty window (aim 80 MB)\n"
              << "  the program with the top video playing: " << playing.kb << " kB, "
              << double(playing.kb - emptyWindowKb) / 1024 << " MB above the empty window\n"
              << "  less the clean pages of files (libraries and fonts, shared with other processes"
              << " and dropped first): the empty window " << emptyPrivate << " kB, the program after its"
              << " first tab " << tabPrivate << " kB, " << double(tabPrivate - emptyPrivate) / 1024
              << " MB above\n"
              << "an empty window, by mapping (kB):\n"
              << empty.rows << "the program process after its first tab, by mapping (kB):\n"
              << tab.rows << "the program process with the top video playing, by mapping (kB):\n"
              << playing.rows;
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
    std::vector<double> emptyRss;
    // Each phase of the program's start, in the order of the first run, with its times.
    std::vector<std::pair<std::string, std::vector<double>>> phases;
    for (int run = 0; run < kRuns; ++run) {
        long rss = 0;
        if (const auto ms = probe(QStringLiteral("--empty-window"), &rss)) {
            empty.push_back(*ms);
            emptyRss.push_back(double(rss));
        }
        std::vector<std::pair<std::string, double>> seen;
        if (const auto ms = probe(QStringLiteral("--program"), nullptr, &seen)) {
            program.push_back(*ms);
            seen.emplace_back("first tab painted", *ms);
            for (const auto &[name, at] : seen) {
                auto row = std::find_if(phases.begin(), phases.end(),
                                        [&name](const auto &phase) { return phase.first == name; });
                if (row == phases.end())
                    row = phases.insert(phases.end(), {name, {}});
                row->second.push_back(at);
            }
        }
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
              << " (aim 1.5)\n"
              << "where the program's start goes, medians from exec (ms, and since the step before):\n";
    double before = 0;
    for (const auto &[name, times] : phases) {
        const double at = median(times);
        std::cout << "  " << name << ": " << at << " (+" << at - before << ")\n";
        before = at;
    }
    printMemory(long(median(emptyRss)));
    return 0;
}
