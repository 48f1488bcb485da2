// Costs of the request pipeline and the user records, each beside the bare work it is built on:
// signing and building one request against the MD5 of its signed text, reading a batch of user
// profiles against parsing the same bytes, and parsing one object of 100,000 keys against
// nlohmann::json. The ratios are printed after the table.
#include "network/core/zlvquibnetworkrequest.h"
#include "network/user_infos/zlvquerymesuserinfomodel.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvjsontext.h"
#include "platform/services/zlvkeyvaluestore.h"
#include "platform/services/zlvmd5.h"
#include "platform/services/zlvsignature.h"
#include "zlvconfig.h"

#include "bench/zlvbenchratioreporter.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

namespace {
ZlvJson tenKeyParams() {
    ZlvJson params = ZlvJson::object();
    params["blockIndex"] = "HOME";
    params["pageNum"] = 1;
    params["pageSize"] = 20;
    params["cityCode"] = "110100";
    params["lat"] = 39.9042;
    params["lng"] = 116.4074;
    params["keyword"] = "小猪 佩奇";
    params["isVip"] = true;
    params["labelIds"] = ZlvJson::array({3, 7, 12});
    params["sort"] = nullptr;
    return params;
}

// About 100 KB: the sample profile repeated in a JSON list.
const std::string &profileBatch() {
    static const std::string bytes = [] {
        QFile file(QString::fromUtf8(zlvconfig::kSourceDir) +
                   QStringLiteral("/sample-service/data/mes-user-info.json"));
        if (!file.open(QIODevice::ReadOnly))
            return std::string("[]");
        const ZlvJson one = ZlvJson::parse(file.readAll().toStdString());
        ZlvJson batch = ZlvJson::array();
        std::string text;
        while (text.size() < 100 * 1024) {
            batch.push_back(one);
            text = batch.dump();
        }
        return text;
    }();
    return bytes;
}

void BM_BuildSignedRequest(benchmark::State &state) {
    const ZlvJson params = tenKeyParams();
    const QString url = ZlvServiceHosts::apiBase() + QStringLiteral("/home/queryBlock");
    for (auto _ : state) {
        ZLVPreparedRequest prepared = ZLVQuibNetWorkRequest::buildRequest(url, std::nullopt, params);
        benchmark::DoNotOptimize(prepared);
    }
}
BENCHMARK(BM_BuildSignedRequest);

void BM_Md5OfSignedText(benchmark::State &state) {
    const QString text =
        ZlvSignature::parameterText(tenKeyParams()) + QString::fromUtf8(zlvconfig::kSignSalt);
    for (auto _ : state) {
        QString digest = ZlvMd5::hex(text);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Md5OfSignedText);

void BM_ReadProfileBatch(benchmark::State &state) {
    const std::string &bytes = profileBatch();
    for (auto _ : state) {
        const ZlvJson batch = ZlvJson::parse(bytes);
        std::vector<ZlvQueryMesUserInfoModel> profiles;
        profiles.reserve(batch.size());
        for (const auto &item : batch) {
            if (auto profile = ZlvQueryMesUserInfoModel::fromJson(item))
                profiles.push_back(std::move(*profile));
        }
        benchmark::DoNotOptimize(profiles);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadProfileBatch);

void BM_ParseProfileBatch(benchmark::State &state) {
    const std::string &bytes = profileBatch();
    for (auto _ : state) {
        ZlvJson batch = ZlvJson::parse(bytes);
        benchmark::DoNotOptimize(batch);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseProfileBatch);

// One object of 100,000 keys (1.9 MB): the program's JSON (insertion order, indexed keys) beside
// nlohmann's sorted map, the floor. Before the index, each key was found by a scan.
const std::string &manyKeys() {
    static const std::string text = [] {
        std::string out = "{";
        for (int i = 0; i < 100000; ++i)
            out += (i ? ",\"key" : "\"key") + std::to_string(i) + "\":\"" + std::to_string(i) + '"';
        return out + '}';
    }();
    return text;
}

void BM_ParseManyKeys(benchmark::State &state) {
    for (auto _ : state) {
        auto object = ZlvJsonText::parse(manyKeys());
        benchmark::DoNotOptimize(object);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * manyKeys().size()));
}
BENCHMARK(BM_ParseManyKeys)->Unit(benchmark::kMillisecond);

void BM_ParseManyKeysSortedMap(benchmark::State &state) {
    for (auto _ : state) {
        auto object = nlohmann::json::parse(manyKeys());
        benchmark::DoNotOptimize(object);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * manyKeys().size()));
}
BENCHMARK(BM_ParseManyKeysSortedMap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // The header stage reads the session token; keep the user's own store out of it.
    QTemporaryDir dir;
    ZlvKeyValueStore::resetForTesting(dir.filePath(QStringLiteral("bench-store.json")));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ZlvBenchRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("signed request built", "BM_BuildSignedRequest", "BM_Md5OfSignedText");
    reporter.printRatio("user-record batch read", "BM_ReadProfileBatch", "BM_ParseProfileBatch");
    reporter.printRatio("100,000-key object parsed", "BM_ParseManyKeys", "BM_ParseManyKeysSortedMap");
    benchmark::Shutdown();
    return 0;
}
