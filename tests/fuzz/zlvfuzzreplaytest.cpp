// Replays every corpus file of every fuzz target through its entry point, so each reproducer and
// each crash found by the fuzzers stays a regression test.
#include "tests/fuzz/zlvfuzztarget.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <map>

namespace {
// Built on first use, so targets that register from static initialisers in other source files find
// a constructed map in whatever order those files start up.
std::map<std::string, ZlvFuzzEntry> &registry() {
    static std::map<std::string, ZlvFuzzEntry> targets;
    return targets;
}
} // namespace

namespace zlvfuzz {
// The result only gives the static bool in ZLV_FUZZ_TARGET an initialiser. A repeated name
// replaces the earlier entry.
bool registerTarget(const char *name, ZlvFuzzEntry entry) {
    registry()[name] = entry;
    return true;
}

// Uses find because operator[] would add a null entry for an unknown name, which targetNames()
// would then list.
ZlvFuzzEntry target(const std::string &name) {
    const auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto &[name, entry] : registry())
        names.push_back(name);
    return names;
}

void run(const std::string &name, const std::string &bytes) {
    ZlvFuzzEntry entry = target(name);
    // A failed assertion leaves only this function; the caller's loop goes on to its next input.
    ASSERT_NE(entry, nullptr) << "no fuzz target " << name;
    entry(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
}
} // namespace zlvfuzz

class FuzzCorpusReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzCorpusReplay, EveryCorpusFileRunsThrough) {
    const std::string name = GetParam();
    const QDir dir(QStringLiteral(ZLV_FUZZ_CORPUS_DIR "/") + QString::fromStdString(name));
    // A missing or empty folder gives an empty list, and the test passes without running anything.
    const auto files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << info.absoluteFilePath().toStdString();
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(info.fileName().toStdString());
        zlvfuzz::run(name, bytes.toStdString());
    }
}

// GoogleTest calls targetNames() from InitGoogleTest(), after the static registrations. Target
// names are parts of C++ identifiers, so they also serve as test names.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusReplay, ::testing::ValuesIn(zlvfuzz::targetNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
