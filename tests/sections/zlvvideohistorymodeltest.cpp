/*
 * Checks how a video history record is read from JSON and written back. The first test takes the
 * creation time through many spellings and looks at the moment held and the date written. The
 * second removes, empties or mistypes one key at a time to show which keys are required and what
 * the others default to. Both start from one complete entry and spoil a single value, so a refusal
 * can only come from that value. A refused record comes back as an empty result.
 */
#include "sections/core/uisection/mode/zlvvideohistorymodel.h"

#include "tests/support/zlvjsonkeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The time is passed as JSON rather than as text, so that a test can also hand in a value of the
// wrong type.
ZlvJson entry(const ZlvJson &createTime) {
    return ZlvJson{{"resId", "R1"},
                   {"videoId", "1682473291000011"},
                   {"bundleId", "B1"},
                   {"title", "小猪佩奇"},
                   {"descript", "第九季 第3集"},
                   {"alyUrl", "https://img/p.jpg"},
                   {"alyId", "A1"},
                   {"createTime", createTime},
                   {"markSort", 3},
                   {"type", "program"},
                   {"playTime", 120},
                   {"lastPlayTime", "00:02:00"},
                   {"recommendStatus", 0},
                   {"bundleType", 0}};
}
} // namespace

// TZ is Asia/Shanghai (UTC+8) in every test.
TEST(ZlvVideoHistoryModelTest, CreateTimeVariantsAndTheDateTheWriterGives) {
    struct Case {
        const char *text;
        bool utc;
        const char *written;
    };
    const std::vector<Case> cases{
        {"2023-04-05 08:09:10", false, "2023-04-05"},
        {"2023-04-05T01:00:00+08:00", true, "2023-04-04"}, // 17:00 the day before, universal time
        {"2023-04-05T23:30:00Z", true, "2023-04-05"},      // held in universal time, not shifted to local
        {"2023-04-05t23:30:00z", true, "2023-04-05"},
        {"20230405T080910", false, "2023-04-05"},
        {"2023-04-05", false, "2023-04-05"},
        {"2023-04-05 08", false, "2023-04-05"},
        {"2023-04-05T08:09:10.123456", false, "2023-04-05"},
        {"2023-04-05T08:09:10,5-0230", true, "2023-04-05"},
        {"2023-04-05T08:09:10+0800", true, "2023-04-05"},
        {"0999-01-02", false, "0999-01-02"},
        {"+002023-04-05", false, "2023-04-05"},
        {"2023-04-05 08:09:10 +08:00", true, "2023-04-05"},
    };
    // A text with a zone is held in universal time, one without is held as written.
    // "08:09:10,5-0230" becomes 10:39:10.5 and "08:09:10+0800" becomes 00:09:10, both still on the
    // 5th, so their written date does not move.
    for (const Case &c : cases) {
        const auto record = ZlvVideoHistoryModel::fromJson(entry(c.text));
        ASSERT_TRUE(record) << c.text;
        EXPECT_EQ(record->createTime.utc, c.utc) << c.text;
        // The writer gives the date alone; the time of day is dropped.
        EXPECT_EQ(record->toJson()["createTime"], ZlvJson(c.written)) << c.text;
    }
    // The written date would not reveal a wrong hour, so the full moment is compared once: 01:00
    // less eight hours is 17:00 on the 4th.
    const auto shifted = ZlvVideoHistoryModel::fromJson(entry("2023-04-05T01:00:00+08:00"));
    EXPECT_EQ(shifted->createTime.dateTime, QDateTime(QDate(2023, 4, 4), QTime(17, 0), Qt::UTC));

    // Dates are checked against the calendar rather than rolled over: 2023 has no 29 February, and
    // hour 24 does not become the next day.
    for (const char *bad :
         {"", "yesterday", "2023-13-01", "2023-02-29", "2023-04-05T24:00:00", "2023-04-05X08"})
        EXPECT_FALSE(ZlvVideoHistoryModel::fromJson(entry(bad))) << bad;
    // A number is refused even though its digits look like a date; only text is parsed.
    EXPECT_FALSE(ZlvVideoHistoryModel::fromJson(entry(20230405)));
}

TEST(ZlvVideoHistoryModelTest, RequiredKeysAreStrictAndTheOthersTakeTheirDefaults) {
    const auto full = ZlvVideoHistoryModel::fromJson(entry("2023-04-05 08:09:10"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->videoId, u"1682473291000011"_s);
    // Compared as JSON, so the number must come through as a number and not as text.
    EXPECT_EQ(full->playTime, ZlvJson(120));
    const ZlvJson written = full->toJson();
    // Comparing vectors pins the order of the written keys as well as their presence.
    EXPECT_EQ(zlvJsonKeys(written),
              (std::vector<std::string>{"resId", "videoId", "bundleId", "title", "descript", "alyUrl",
                                        "alyId", "createTime", "markSort", "type", "playTime", "lastPlayTime",
                                        "recommendStatus", "bundleType"}));

    // Covers both ways of lacking a value: two keys are absent and one is null. On writing all
    // three are present again, "type" as an empty text and the two times as null.
    ZlvJson optional = entry("2023-04-05 08:09:10");
    optional.erase("type");
    optional.erase("playTime");
    optional["lastPlayTime"] = nullptr;
    const auto defaults = ZlvVideoHistoryModel::fromJson(optional);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->type, QString());
    EXPECT_EQ(defaults->toJson()["type"], ZlvJson(""));
    EXPECT_EQ(defaults->toJson()["playTime"], ZlvJson(nullptr));
    EXPECT_EQ(defaults->toJson()["lastPlayTime"], ZlvJson(nullptr));

    // These keys have no default, so absent and null are refused alike.
    for (const char *key : {"resId", "videoId", "bundleId", "title", "descript", "alyUrl", "alyId",
                            "createTime", "markSort", "recommendStatus", "bundleType"}) {
        // A fresh entry for each attempt keeps the keys spoiled earlier out of this one.
        ZlvJson missing = entry("2023-04-05 08:09:10");
        missing.erase(key);
        EXPECT_FALSE(ZlvVideoHistoryModel::fromJson(missing)) << key;
        ZlvJson null = entry("2023-04-05 08:09:10");
        null[key] = nullptr;
        EXPECT_FALSE(ZlvVideoHistoryModel::fromJson(null)) << key;
    }
    struct Wrong {
        const char *key;
        ZlvJson value;
    };
    // Nothing is converted: "3" and 3.5 are no whole number, and true is not taken for 1. Being
    // optional does not help "type" either: it may be absent, but not a number.
    for (const Wrong &w : std::vector<Wrong>{{"videoId", 1682473291},
                                             {"markSort", "3"},
                                             {"markSort", 3.5},
                                             {"bundleType", true},
                                             {"type", 1}}) {
        ZlvJson wrong = entry("2023-04-05 08:09:10");
        wrong[w.key] = w.value;
        // The value is printed too, because "markSort" appears twice and the key alone would not
        // tell the cases apart.
        EXPECT_FALSE(ZlvVideoHistoryModel::fromJson(wrong)) << w.key << " " << w.value.dump();
    }
}
