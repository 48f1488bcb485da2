// Reading a large home tab into HomeDataModel beside the bare parse of the same bytes: the sample
// tab's blocks repeated to 200 blocks (about 1 MB). The ratio is printed after the table; the
// reading should cost no more than the parse it is built on.
#include "sections/core/uisection/mode/homedatamodel.h"
#include "zlvconfig.h"

#include "bench/zlvbenchratioreporter.h"
#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

namespace {
constexpr std::size_t kBlocks = 200;

const std::string &largeTab() {
    static const std::string bytes = [] {
        QFile file(QString::fromUtf8(zlvconfig::kSourceDir) +
                   QStringLiteral("/sample-service/data/mkt-block-getbyindex.json"));
        if (!file.open(QIODevice::ReadOnly))
            return std::string("{}");
        ZlvJson page = ZlvJson::parse(file.readAll().toStdString());
        const ZlvJson blocks = page["children"];
        ZlvJson children = ZlvJson::array();
        for (std::size_t i = 0; i < kBlocks && !blocks.empty(); ++i) {
            ZlvJson block = blocks[i % blocks.size()];
            block["blockId"] = static_cast<std::int64_t>(2000 + i);
            children.push_back(std::move(block));
        }
        page["children"] = std::move(children);
        return page.dump(2); // indented as the data file is: about 1 MB
    }();
    return bytes;
}

void BM_ReadHomeTab(benchmark::State &state) {
    const std::string &bytes = largeTab();
    for (auto _ : state) {
        const ZlvJson json = ZlvJson::parse(bytes);
        auto page = HomeDataModel::fromJson(json);
        if (!page || page->children.size() != kBlocks)
            state.SkipWithError("the home tab did not read");
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadHomeTab)->Unit(benchmark::kMillisecond);

void BM_ParseHomeTab(benchmark::State &state) {
    const std::string &bytes = largeTab();
    for (auto _ : state) {
        ZlvJson json = ZlvJson::parse(bytes);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseHomeTab)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::cout << "home tab: " << kBlocks << " blocks, " << largeTab().size() << " bytes\n";
    ZlvBenchRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("read into HomeDataModel (aim: at most 2x the bare parse)", "BM_ReadHomeTab",
                        "BM_ParseHomeTab");
    benchmark::Shutdown();
    return 0;
}
