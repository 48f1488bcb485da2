// The one-line JSON text of the console lines and the URI parameters.
#include "platform/services/zlvjsontext.h"

#include <gtest/gtest.h>

#include <string>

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
    // The text is built from single characters because in a literal `"a\xffb"` the hex escape
    // would take the `b` as another digit.
    const ZlvJson value = {{"k", std::string{'a', '\xff', 'b'}}};
    EXPECT_EQ(ZlvJsonText::compact(value), u"{\"k\":\"a\uFFFDb\"}"_s);
}

namespace {
// Gives depth brackets on each side of inner: `nested(3)` is `[[[]]]`. The depth must not be
// negative, since it is cast to an unsigned size.
std::string nested(int depth, const std::string &inner = {}) {
    return std::string(std::size_t(depth), '[') + inner + std::string(std::size_t(depth), ']');
}
} // namespace

// Objects and arrays share one count. 127 arrays around `{"k":1}` make 128 levels and read;
// putting `[]` in place of the 1 makes 129 and is refused.
TEST(ZlvJsonTextTest, NestingIsReadUpTo128LevelsAndRefusedPastThem) {
    const struct {
        std::string text;
        bool reads;
    } rows[] = {
        {nested(128), true},
        {nested(129), false},
        {nested(127, R"({"k":1})"), true},
        {nested(127, R"({"k":[]})"), false},
        {"{\"a\":" + nested(127) + "}", true},
        {"{\"a\":" + nested(128) + "}", false},
        // Brackets inside texts, escaped quotes included, open nothing.
        {"[\"" + std::string(200, '[') + "\"]", true},
        {"[\"\\\"" + std::string(200, '{') + "\"]", true},
        {nested(20000), false},
        {nested(3) + "x", false},
        {R"({"k":[1,2)", false},
    };
    for (const auto &row : rows) {
        // The label is cut to 40 characters because one row is 40000 brackets long.
        SCOPED_TRACE(row.text.substr(0, 40));
        EXPECT_EQ(ZlvJsonText::parse(row.text).has_value(), row.reads);
        // The check without the value agrees.
        EXPECT_EQ(ZlvJsonText::accepts(row.text), row.reads);
    }
}

TEST(ZlvJsonTextTest, OneObjectOfManyKeysReadsWhole) {
    std::string text = "{";
    for (int i = 0; i < 100000; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    const auto object = ZlvJsonText::parse(text);
    // Stops here if nothing was read, as the lines below dereference the result.
    ASSERT_TRUE(object);
    ASSERT_EQ(object->size(), 100000u);
    EXPECT_EQ(object->begin().key(), "0");
    EXPECT_EQ(object->at("99999"), 99999);
    EXPECT_EQ(object->at("31415"), 31415);
}
