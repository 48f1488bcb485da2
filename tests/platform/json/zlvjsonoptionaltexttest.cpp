// The optional text under one key of an object.
#include "platform/json/zlvjsonreader.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

TEST(ZlvJsonReaderOptionalTextTest, OnlyATextUnderTheKeyOfAnObjectCounts) {
    const struct {
        const char *what;
        Json value;
        std::optional<QString> text;
    } rows[] = {
        {"a text", Json{{"k", "长沙"}}, QString::fromUtf8("长沙")},
        {"an empty text", Json{{"k", ""}}, QStringLiteral("")},
        {"missing", Json{{"other", "x"}}, std::nullopt},
        {"null", Json{{"k", nullptr}}, std::nullopt},
        {"a number", Json{{"k", 5}}, std::nullopt},
        {"a list", Json{{"k", Json::array({"x"})}}, std::nullopt},
        {"not an object", Json::array({"k", "x"}), std::nullopt},
        {"a bare text", Json("k"), std::nullopt},
        {"nothing", Json(), std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ZlvJsonReader::optionalText(row.value, "k"), row.text);
    }
}
