/*
 * Checks how ZlvNumber keeps a JSON number's form, text and whole part, and how ZlvJsonReader
 * fills optional destinations.
 */
#include "platform/json/zlvnumber.h"
#include "platform/core/zlvjson.h"
#include "platform/json/zlvjsonreader.h"

#include <gtest/gtest.h>

#include <limits>

using Json = ZlvJson;

TEST(ZlvNumber, KeepsTheFormItCameInAndCutsFractionsSafely) {
    const struct {
        const char *json;
        bool integer;
        const char *text;
        // Fractions are cut toward zero, so -2.9 gives -2, and values beyond the int64 range stop
        // at its nearest limit, so 1e300 gives the maximum.
        std::int64_t whole;
        bool writtenBack = true; // the same JSON text comes out again
    } cases[] = {
        {"150", true, "150", 150},
        {"150.0", false, "150.0", 150},
        {"-2.9", false, "-2.9", -2},
        {"1e300", false, "1e+300", std::numeric_limits<std::int64_t>::max()},
        {"-1e300", false, "-1e+300", std::numeric_limits<std::int64_t>::min()},
        {"18446744073709551615", false, "18446744073709552000.0", std::numeric_limits<std::int64_t>::max(),
         false},
    };
    for (const auto &c : cases) {
        const auto number = ZlvNumber::fromJson(Json::parse(c.json));
        ASSERT_TRUE(number) << c.json;
        EXPECT_EQ(number->isInteger(), c.integer) << c.json;
        EXPECT_EQ(number->text().toStdString(), c.text) << c.json;
        EXPECT_EQ(number->toInteger(), c.whole) << c.json;
        if (c.writtenBack) {
            EXPECT_EQ(number->toJson().dump(), Json::parse(c.json).dump()) << c.json;
        }
    }
    // A JSON string is not converted even when it holds digits, and null is not a number either.
    EXPECT_FALSE(ZlvNumber::fromJson(Json("1")));
    EXPECT_FALSE(ZlvNumber::fromJson(Json()));
}

TEST(ZlvJsonReader, OptionalRowsLeaveMissingAndNullAbsentAndRefuseOtherKinds) {
    std::optional<QString> text;
    std::optional<std::int64_t> whole;
    std::optional<ZlvNumber> number;
    std::optional<bool> flag;
    const Json present = Json::parse(R"({"t":"a","i":3,"n":2.5,"f":false})");
    ZlvJsonReader in(present);
    in.text("t", text);
    in.integer("i", whole);
    in.number("n", number);
    in.flag("f", flag);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(text, QStringLiteral("a"));
    EXPECT_EQ(whole, 3);
    EXPECT_EQ(number, ZlvNumber::decimal(2.5));
    EXPECT_EQ(flag, false);

    // The destinations still hold the values of the first reader, so finding them empty afterwards
    // proves that null (t, i) and missing keys (n, f) reset them and do not just leave them alone.
    const Json nulls = Json::parse(R"({"t":null,"i":null})");
    ZlvJsonReader empty(nulls);
    empty.text("t", text);
    empty.integer("i", whole);
    empty.number("n", number);
    empty.flag("f", flag);
    EXPECT_TRUE(empty.ok());
    EXPECT_FALSE(text || whole || number || flag);

    // Being optional does not excuse a wrong kind: 3.0 is written as a fraction, so it fails and
    // is not read as 3 or as absent.
    const Json wrong = Json::parse(R"({"i":3.0})");
    ZlvJsonReader bad(wrong);
    bad.integer("i", whole);
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.failedKey(), QStringLiteral("i"));
}
