/*
 * Exercises ZlvJsonReader as a record parser: a call names a key and a destination, and a failure
 * stays in the reader until ok() is asked. readSample packs such calls into a function returning
 * an optional, which the tests call directly and also hand to list and object as the element
 * reader. Further tests cover the text form of JSON kinds and the reading of dates.
 */
#include "platform/json/zlvjsonreader.h"

#include <gtest/gtest.h>

namespace {
struct Sample {
    QString name;
    std::int64_t count = 0;
    QString note;
    ZlvJson extra;
};

// The field calls run without checks between them and one ok() at the end decides, so a
// half-filled Sample is never returned.
std::optional<Sample> readSample(const ZlvJson &json) {
    ZlvJsonReader r(json);
    Sample s;
    r.text("name", s.name, zlvRequired<QString>());
    r.integer("count", s.count, zlvRequired<std::int64_t>());
    r.text("note", s.note, zlvOr(QStringLiteral("-")));
    r.anyAsIs("extra", s.extra);
    if (!r.ok())
        return std::nullopt;
    return s;
}
} // namespace

TEST(ZlvJsonReaderTest, StrictRowsFailTheWholeRecord) {
    struct Case {
        const char *json;
        bool reads;
    };
    // 18446744073709551615 is 2^64 - 1, above the int64 maximum of 9223372036854775807, so it must
    // fail instead of wrapping to -1.
    const Case cases[] = {
        {R"({"name":"a","count":1})", true},
        {R"({"name":"a","count":1.0})", false}, // a fraction is not an integer
        {R"({"name":"a","count":1e2})", false}, // nor is an exponent
        {R"({"name":"a","count":"1"})", false},
        {R"({"name":"a"})", false},                    // required and missing
        {R"({"name":null,"count":1})", false},         // required and null
        {R"({"name":"a","count":1,"note":3})", false}, // defaulted but of another type
        {R"({"name":"a","count":18446744073709551615})", false},
        {R"([1,2])", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readSample(ZlvJson::parse(c.json)).has_value(), c.reads) << c.json;
}

TEST(ZlvJsonReaderTest, DefaultsAndAnyValuesKeepTheirOwnRules) {
    // An explicit null counts as missing for a defaulted row, so note becomes "-"; the same null
    // under the required name fails the record in the strict test.
    const auto s = readSample(ZlvJson::parse(R"({"name":"a","count":-3,"note":null,"extra":[1,"x"]})"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->count, -3);
    EXPECT_EQ(s->note, QStringLiteral("-"));
    EXPECT_EQ(s->extra, ZlvJson::parse(R"([1,"x"])"));
    const auto bare = readSample(ZlvJson::parse(R"({"name":"a","count":0})"));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->extra.is_null());
}

TEST(ZlvJsonReaderTest, TextFormWritesEveryKindAsText) {
    const ZlvJson values = ZlvJson::parse(R"({"t":"x","i":12,"r":12.0,"b":true,"o":{"k":1}})");
    ZlvJsonReader r(values);
    QString t, i, real, b, o, missing;
    r.textForm("t", t, QStringLiteral("null"));
    r.textForm("i", i, QStringLiteral("null"));
    r.textForm("r", real, QStringLiteral("null"));
    r.textForm("b", b, QStringLiteral("null"));
    r.textForm("o", o, QStringLiteral("null"));
    r.textForm("absent", missing, QStringLiteral("null"));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(t, QStringLiteral("x"));
    EXPECT_EQ(i, QStringLiteral("12"));
    // The real keeps its fraction, so 12.0 stays distinct from the integer 12 in text too.
    EXPECT_EQ(real, QStringLiteral("12.0"));
    EXPECT_EQ(b, QStringLiteral("true"));
    EXPECT_EQ(o, QStringLiteral(R"({"k":1})"));
    EXPECT_EQ(missing, QStringLiteral("null"));
}

TEST(ZlvJsonReaderTest, ListsAndObjectsFailOnABadElement) {
    const std::function<std::optional<Sample>(const ZlvJson &)> read = readSample;
    struct Case {
        const char *json;
        bool reads;
        size_t size;
    };
    const Case cases[] = {
        {R"({"items":[{"name":"a","count":1},{"name":"b","count":2}]})", true, 2},
        {R"({"items":null})", true, 0},
        {R"({})", true, 0},
        {R"({"items":[{"name":"a","count":1},3]})", false, 0},
        {R"({"items":[{"name":"a"}]})", false, 0},
        {R"({"items":"x"})", false, 0},
    };
    for (const auto &c : cases) {
        const ZlvJson json = ZlvJson::parse(c.json);
        ZlvJsonReader r(json);
        std::vector<Sample> items;
        // With false as the last argument a missing or null list reads as zero items. A bad
        // element, such as the bare 3 after a valid record, still fails the reader.
        r.list("items", items, read, false);
        EXPECT_EQ(r.ok(), c.reads) << c.json;
        // The size is compared only after a successful read; what items holds after a failure is
        // left open.
        if (c.reads) {
            EXPECT_EQ(items.size(), c.size) << c.json;
        }
    }
    const ZlvJson empty = ZlvJson::object();
    ZlvJsonReader required(empty);
    std::optional<Sample> one;
    required.object("one", one, read, true);
    EXPECT_FALSE(required.ok());
    EXPECT_EQ(required.failedKey(), QStringLiteral("one"));
}

TEST(ZlvJsonReaderTest, DatesReadIsoTextAndRejectGarbage) {
    const ZlvJson dates = ZlvJson::parse(R"({"d":"2024-05-31","bad":"31/05/2024"})");
    ZlvJsonReader r(dates);
    ZlvDateTime d, bad;
    r.date("d", d, zlvRequired<ZlvDateTime>());
    EXPECT_TRUE(r.ok());
    // A date without a time reads as midnight, and this QDateTime constructor takes it as local
    // time.
    EXPECT_EQ(d.dateTime, QDateTime(QDate(2024, 5, 31), QTime(0, 0)));
    r.date("bad", bad, zlvRequired<ZlvDateTime>());
    EXPECT_FALSE(r.ok());
}
