// The one-line JSON text of the console lines and the URI parameters.
#include "platform/services/zlvjsontext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ZlvJsonTextTest, OneLineInTheMapsOrderWithTextsAsTheyAre) {
    const struct {
        ZlvJson value;
        const char *text;
    } rows[] = {
        {ZlvJson{{"b", 1}, {"a", ZlvJson::array({true, nullptr, 1.5})}}, R"({"b":1,"a":[true,null,1.5]})"},
        {ZlvJson{{"name", "a b\n中文"}}, R"({"name":"a b\n中文"})"},
        {ZlvJson::object(), "{}"},
        {ZlvJson::array(), "[]"},
        {ZlvJson("x"), R"("x")"},
        {ZlvJson(), "null"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ZlvJsonText::compact(row.value), QString::fromUtf8(row.text));
    }
}

TEST(ZlvJsonTextTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const ZlvJson value = {{"k", std::string{'a', '\xff', 'b'}}};
    EXPECT_EQ(ZlvJsonText::compact(value), u"{\"k\":\"a\uFFFDb\"}"_s);
}
