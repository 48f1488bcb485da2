#pragma once

// The console table as usual, plus each benchmark's real time per iteration (the median of its
// repetitions when it is repeated), so a figure can be printed beside its floor as a ratio.
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>

class ZlvBenchRatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "median")
                m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median of its repetitions when it was repeated; 0 when the benchmark did not run.
    [[nodiscard]] double time(const std::string &name) const {
        if (const auto median = m_medians.find(name); median != m_medians.end())
            return median->second;
        const auto it = m_times.find(name);
        return it == m_times.end() ? 0.0 : it->second;
    }

    // "<what>: <value> vs floor <floor> (<value name> / <floor name>), ratio <r>"; nothing when
    // either did not run.
    void printRatio(const std::string &what, const std::string &value, const std::string &floor) const {
        printRatio(what, time(value), time(floor), value + " / " + floor);
    }

    // The same line for figures measured outside the benchmarks: "<what>: <value><unit> vs floor
    // <floor><unit> (<how>), ratio <r>"; nothing when either is not positive.
    static void printRatio(const std::string &what, double value, double floor, const std::string &how,
                           const std::string &unit = {}) {
        if (value <= 0 || floor <= 0)
            return;
        std::cout << what << ": " << value << unit << " vs floor " << floor << unit << " (" << how
                  << "), ratio " << value / floor << '\n';
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_medians;
};
