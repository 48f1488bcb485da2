/*
 * Checks that the codec map behaves as a sorted map whatever the order of insertion, and how each
 * way of filling it treats a repeated key. That choice differs between the ways, so swapping one
 * for another can change which value survives.
 */
#include "platform/channels/zlvcodecvalue.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Lists the keys in iteration order, which is the order under test. A key that is not text shows
// up as "?" instead of a null pointer being dereferenced.
std::vector<QString> keysOf(const ZlvCodecMap &map) {
    std::vector<QString> keys;
    for (const auto &[key, value] : map)
        keys.push_back(key.get<QString>() ? *key.get<QString>() : QStringLiteral("?"));
    return keys;
}
} // namespace

TEST(ZlvCodecMap, EntriesStayInKeyOrderWhateverOrderTheyCameIn) {
    ZlvCodecMap map;
    map[ZlvCodecValue("b")] = ZlvCodecValue(std::int32_t{2});
    map.insert_or_assign(ZlvCodecValue("c"), ZlvCodecValue(std::int32_t{3}));
    map[ZlvCodecValue("a")] = ZlvCodecValue(std::int32_t{1});
    // emplace leaves an existing entry alone and reports false, so b keeps 2; insert_or_assign
    // below overwrites, so c goes from 3 to 4.
    EXPECT_FALSE(map.emplace(ZlvCodecValue("b"), ZlvCodecValue(std::int32_t{9})).second);
    map.insert_or_assign(ZlvCodecValue("c"), ZlvCodecValue(std::int32_t{4}));
    EXPECT_EQ(keysOf(map), (std::vector<QString>{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(map.at(ZlvCodecValue("b")), ZlvCodecValue(std::int32_t{2}));
    EXPECT_EQ(map.at(ZlvCodecValue("c")), ZlvCodecValue(std::int32_t{4}));
    EXPECT_EQ(map.find(ZlvCodecValue("d")), map.end());
    EXPECT_THROW((void)map.at(ZlvCodecValue("d")), std::out_of_range);
}

TEST(ZlvCodecMap, RepeatedKeysKeepTheFirstInAListAndTheLastFromEntries) {
    const ZlvCodecMap listed{{ZlvCodecValue("k"), ZlvCodecValue(true)},
                             {ZlvCodecValue("k"), ZlvCodecValue(false)}};
    EXPECT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.at(ZlvCodecValue("k")), ZlvCodecValue(true));

    // Here the later k replaces the earlier one, so false wins, where the braced list above kept
    // the first value, true.
    const ZlvCodecMap built = ZlvCodecMap::fromEntries({{ZlvCodecValue("z"), ZlvCodecValue(std::int32_t{1})},
                                                        {ZlvCodecValue("k"), ZlvCodecValue(true)},
                                                        {ZlvCodecValue("a"), ZlvCodecValue()},
                                                        {ZlvCodecValue("k"), ZlvCodecValue(false)}});
    EXPECT_EQ(keysOf(built), (std::vector<QString>{u"a"_s, u"k"_s, u"z"_s}));
    EXPECT_EQ(built.at(ZlvCodecValue("k")), ZlvCodecValue(false));
}
