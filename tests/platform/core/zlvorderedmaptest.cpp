// The object type of ZlvJson: insertion order with an index behind it.
#include "platform/core/zlvjson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> keysOf(const ZlvJson &object) {
    std::vector<std::string> keys;
    for (const auto &[key, value] : object.items())
        keys.push_back(key);
    return keys;
}
} // namespace

// Small objects are scanned, larger ones indexed: both sizes behave alike.
class ZlvOrderedMapTest : public ::testing::TestWithParam<int> {};

TEST_P(ZlvOrderedMapTest, KeepsInsertionOrderAndFindsEveryKey) {
    const int n = GetParam();
    ZlvJson object = ZlvJson::object();
    std::vector<std::string> expected;
    for (int i = n - 1; i >= 0; --i) {
        object["k" + std::to_string(i)] = i;
        expected.push_back("k" + std::to_string(i));
    }
    // Writing an existing key keeps its place.
    object["k0"] = "again";
    EXPECT_EQ(keysOf(object), expected);
    for (int i = 1; i < n; ++i)
        EXPECT_EQ(object.at("k" + std::to_string(i)), i);
    EXPECT_EQ(object["k0"], "again");
    EXPECT_FALSE(object.contains("k" + std::to_string(n)));
    EXPECT_EQ(object.find(std::string_view("missing")), object.end());

    // Erasing moves the later keys up; lookups stay right.
    object.erase("k1");
    expected.erase(expected.end() - 2);
    object.erase(object.find("k" + std::to_string(n - 1)));
    expected.erase(expected.begin());
    EXPECT_EQ(keysOf(object), expected);
    for (const std::string &key : expected)
        EXPECT_TRUE(object.contains(key)) << key;
    EXPECT_FALSE(object.contains("k1"));

    // A copy is indexed like the original, and equal to it.
    const ZlvJson copy = object;
    EXPECT_EQ(copy, object);
    EXPECT_EQ(copy.at("k0"), "again");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZlvOrderedMapTest, ::testing::Values(3, 8, 9, 40, 5000));

TEST(ZlvOrderedMapReadTest, DuplicateKeysKeepTheFirstPlaceAndTheLastValue) {
    const ZlvJson object = ZlvJson::parse(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(object.dump(), R"({"a":3,"b":2})");
}

TEST(ZlvOrderedMapReadTest, EqualityIsOrderSensitiveLikeTheWrittenText) {
    EXPECT_NE(ZlvJson::parse(R"({"a":1,"b":2})"), ZlvJson::parse(R"({"b":2,"a":1})"));
    EXPECT_EQ(ZlvJson::parse(R"({"a":1,"b":[2]})"), (ZlvJson{{"a", 1}, {"b", {2}}}));
}
