// The parts of the fuzz executables that scripts/fuzz.sh builds around one target file (empty in
// the ordinary test build):
// - ZLV_FUZZ_LIBFUZZER: the start-up hook of libFuzzer, which silences the console lines of the
//   readers (one per refused input would slow the fuzzer down);
// - ZLV_FUZZ_REPLAY: a main() that runs the given corpus files and folders, and the large
//   generated inputs of this target, each several times with a timer, and prints the slowest
//   inputs by their median time (the first run, which also pays for the process's first touch of
//   fresh memory, beside it).
#ifdef ZLV_FUZZ_LIBFUZZER

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qInstallMessageHandler(quiet);
    return 0;
}

#ifdef ZLV_FUZZ_REPLAY
#include "tests/fuzz/zlvfuzzlargeinputs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {
struct Timing {
    std::string name;
    double ms;      // median of the runs
    double firstMs; // the first run
};

// Runs of each input: the machine is shared, so one run alone says little.
int g_runs = 5;

double once(const std::string &bytes) {
    const auto start = std::chrono::steady_clock::now();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Timing timed(std::string name, const std::string &bytes) {
    std::vector<double> runs;
    for (int i = 0; i < std::max(1, g_runs); ++i)
        runs.push_back(once(bytes));
    const double first = runs.front();
    std::sort(runs.begin(), runs.end());
    return {std::move(name), runs[runs.size() / 2], first};
}

void runFile(const QString &path, std::vector<Timing> &timings) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return;
    }
    timings.push_back(timed(path.toStdString(), file.readAll().toStdString()));
}
} // namespace

// fuzz_<target> [--limit-ms N] [--top N] [--runs N] <file or folder>...
int main(int argc, char **argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    double limitMs = 100;
    std::size_t top = 5;
    std::vector<Timing> timings;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--limit-ms") == 0 && i + 1 < argc) {
            limitMs = std::atof(argv[++i]);
            continue;
        }
        if (std::strcmp(argv[i], "--top") == 0 && i + 1 < argc) {
            top = std::size_t(std::atoi(argv[++i]));
            continue;
        }
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            g_runs = std::atoi(argv[++i]);
            continue;
        }
        const QFileInfo info(QString::fromLocal8Bit(argv[i]));
        if (info.isDir()) {
            for (const QFileInfo &entry :
                 QDir(info.filePath()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
                runFile(entry.filePath(), timings);
        } else {
            runFile(info.filePath(), timings);
        }
    }
    for (const ZlvFuzzLargeInput &input : zlvFuzzLargeInputs()) {
        if (std::strcmp(input.target, ZLV_FUZZ_NAME) == 0)
            timings.push_back(timed("(generated) " + input.name, input.bytes));
    }
    std::sort(timings.begin(), timings.end(), [](const Timing &a, const Timing &b) { return a.ms > b.ms; });
    int slow = 0;
    std::printf("%s: %zu inputs, slowest (median of %d runs, first run in brackets):\n", ZLV_FUZZ_NAME,
                timings.size(), std::max(1, g_runs));
    for (std::size_t i = 0; i < timings.size(); ++i) {
        const bool over = timings[i].ms > limitMs;
        slow += over ? 1 : 0;
        if (i < top || over)
            std::printf("  %9.3f ms  (%9.3f ms)  %s%s\n", timings[i].ms, timings[i].firstMs,
                        timings[i].name.c_str(), over ? "  (over the limit)" : "");
    }
    return slow == 0 ? 0 : 1;
}
#endif // ZLV_FUZZ_REPLAY
#endif // ZLV_FUZZ_LIBFUZZER
