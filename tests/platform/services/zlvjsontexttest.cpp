// The one-line JSON text of the console lines and the URI parameters.
#include "platform/services/zlvjsontext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using json = nlohmann::ordered_json;

TEST(ZlvJsonTextTest, OneLineInTheMapsOrderWithTextsAsTheyAre) {
    const struct {
        json value;
        const char *text;
    } rows[] = {
        {json{{"b", 1}, {"a", json::array({true, nullptr, 1.5})}}, R"({"b":1,"a":[true,null,1.5]})"},
        {json{{"name", "a b\n中文"}}, R"({"name":"a b\n中文"})"},
        {json::object(), "{}"},
        {json::array(), "[]"},
        {json("x"), R"("x")"},
        {json(), "null"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ZlvJsonText::compact(row.value), QString::fromUtf8(row.text));
    }
}

TEST(ZlvJsonTextTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const json value = {{"k", std::string{'a', '\xff', 'b'}}};
    EXPECT_EQ(ZlvJsonText::compact(value), u"{\"k\":\"a\uFFFDb\"}"_s);
}
