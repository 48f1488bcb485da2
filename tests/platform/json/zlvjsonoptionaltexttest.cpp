// The optional text under one key of an object.
#include "platform/json/zlvjsonreader.h"

#include <gtest/gtest.h>

// Absent and empty are different results: an empty string under the key gives an optional holding
// empty text, while a missing key, null, a number or a list gives nullopt.
TEST(ZlvJsonReaderOptionalTextTest, OnlyATextUnderTheKeyOfAnObjectCounts) {
    const struct {
        const char *what;
        ZlvJson value;
        std::optional<QString> text;
    } rows[] = {
        {"a text", ZlvJson{{"k", "长沙"}}, QString::fromUtf8("长沙")},
        {"an empty text", ZlvJson{{"k", ""}}, QStringLiteral("")},
        {"missing", ZlvJson{{"other", "x"}}, std::nullopt},
        {"null", ZlvJson{{"k", nullptr}}, std::nullopt},
        {"a number", ZlvJson{{"k", 5}}, std::nullopt},
        {"a list", ZlvJson{{"k", ZlvJson::array({"x"})}}, std::nullopt},
        {"not an object", ZlvJson::array({"k", "x"}), std::nullopt},
        {"a bare text", ZlvJson("k"), std::nullopt},
        {"nothing", ZlvJson(), std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Both sides are optionals, so an empty QString does not pass for nullopt.
        EXPECT_EQ(ZlvJsonReader::optionalText(row.value, "k"), row.text);
    }
}
