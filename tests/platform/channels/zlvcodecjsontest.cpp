/*
 * Checks the conversion between JSON and the codec values carried on the channels. Numbers must
 * keep their kind in both directions, codec-only shapes such as typed arrays and non-text keys
 * must turn into plain JSON, and nesting beyond a fixed depth must give null.
 */
#include "platform/channels/zlvcodecjson.h"

#include <gtest/gtest.h>

TEST(ZlvCodecJson, KeepsKindsBothWays) {
    const auto json = ZlvJson::parse(
        R"({"messageName":"kOrvex_Desktop_route_key","body":{"videoId":"12","n":1,"big":5000000000,"x":1.0,"ok":true,"none":null,"list":[1,"a"]}})");
    const ZlvCodecValue value = ZlvCodecJson::fromJson(json);
    const ZlvCodecValue *body = value.find(QStringLiteral("body"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(*body->find(QStringLiteral("n")), ZlvCodecValue(std::int32_t{1}));
    // 5000000000 is above 2147483647, the largest 32-bit value, so it becomes a 64-bit integer,
    // while 1 above stays 32-bit.
    EXPECT_EQ(*body->find(QStringLiteral("big")), ZlvCodecValue(std::int64_t{5000000000}));
    EXPECT_EQ(*body->find(QStringLiteral("x")), ZlvCodecValue(1.0));
    EXPECT_EQ(*body->find(QStringLiteral("videoId")), ZlvCodecValue("12"));

    const ZlvJson back = ZlvCodecJson::toJson(value);
    EXPECT_EQ(back["body"]["n"], 1);
    // The kind is checked apart from the value, because JSON numbers 1 and 1.0 compare as equal.
    EXPECT_TRUE(back["body"]["n"].is_number_integer());
    EXPECT_TRUE(back["body"]["x"].is_number_float());
    EXPECT_TRUE(back["body"]["none"].is_null());
    EXPECT_EQ(back["body"]["list"], ZlvJson::parse(R"([1,"a"])"));
    EXPECT_EQ(back["messageName"], "kOrvex_Desktop_route_key");
}

TEST(ZlvCodecJson, TypedArraysAndOtherKeysBecomePlainJson) {
    ZlvCodecMap map{{ZlvCodecValue(std::int32_t{7}), ZlvCodecValue(std::vector<float>{0.5f})},
                    {ZlvCodecValue("bytes"), ZlvCodecValue(std::vector<std::uint8_t>{1, 2})}};
    const ZlvJson json = ZlvCodecJson::toJson(ZlvCodecValue(map));
    // JSON keys are text, so the integer key 7 becomes "7".
    EXPECT_EQ(json["7"], ZlvJson::parse("[0.5]"));
    EXPECT_EQ(json["bytes"], ZlvJson::parse("[1,2]"));
}

TEST(ZlvCodecJson, ValuesNestedPast128LevelsBecomeNull) {
    const auto nested = [](int depth) {
        ZlvCodecValue value = ZlvCodecList{};
        // Starts at 1 because the empty list above is already the first level.
        for (int i = 1; i < depth; ++i)
            value = ZlvCodecValue(ZlvCodecList{value});
        ZlvCodecMap message;
        message[ZlvCodecValue("body")] = value;
        return ZlvCodecValue(ZlvCodecList{ZlvCodecValue(message)});
    };
    // The outer list and map take two levels.
    const ZlvJson fits = ZlvCodecJson::toJson(nested(126));
    ASSERT_TRUE(fits.is_array());
    EXPECT_TRUE(fits[0]["body"].is_array());
    // One level more makes 129, and the whole result is null, not just the innermost list.
    EXPECT_TRUE(ZlvCodecJson::toJson(nested(127)).is_null());
}
