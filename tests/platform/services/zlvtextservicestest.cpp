// MD5, number text, URL encoding and the request signature: the pieces that both the request
// pipeline and the sample service rely on to agree byte for byte.
#include "platform/services/zlvmd5.h"
#include "platform/services/zlvnumbertext.h"
#include "platform/services/zlvscalartext.h"
#include "platform/services/zlvsignature.h"
#include "platform/services/zlvurlencoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

// The digest is taken over UTF-8 bytes, not over the UTF-16 units a QString holds. The text and
// byte overloads must agree, and the Chinese row is the one that would show a difference in
// encoding. Empty input is valid and has a digest of its own.
TEST(ZlvMd5Test, LowerCaseHexOfUtf8Bytes) {
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e")},
        {QStringLiteral("abc"), QStringLiteral("900150983cd24fb0d6963f7d28e17f72")},
        {QStringLiteral("{}"), QStringLiteral("99914b932bd37a50b983c5e7c90ae93b")},
        {QString::fromUtf8("中文"), QStringLiteral("a7bac2239fcdcb3a067903d8077c4a07")},
    };
    for (const auto &[text, digest] : cases) {
        EXPECT_EQ(ZlvMd5::hex(text), digest) << text.toStdString();
        EXPECT_EQ(ZlvMd5::hex(text.toUtf8()), digest) << text.toStdString();
    }
}

TEST(ZlvNumberTextTest, IntegersInDecimal) {
    EXPECT_EQ(ZlvNumberText::integer(0), "0");
    EXPECT_EQ(ZlvNumberText::integer(-42), "-42");
    // The smallest value has no positive counterpart in 64 bits, so code that negates first and
    // then writes the digits would overflow here.
    EXPECT_EQ(ZlvNumberText::integer(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    // This value is about twice the signed maximum, which is why unsigned numbers have a method of
    // their own.
    EXPECT_EQ(ZlvNumberText::unsignedInteger(std::numeric_limits<std::uint64_t>::max()),
              "18446744073709551615");
}

TEST(ZlvNumberTextTest, RealsInTheShortestFormThatReadsBack) {
    // Whole values keep `.0`, so a real can be told from an integer. Sizes from 0.000001 up to
    // just below 1e21 are written out in plain digits; the rows beyond either end use an exponent.
    // 9007199254740993 is 2^53 + 1, which a double can't hold: the literal itself is already
    // rounded to the even neighbour ending in 992, and that is what gets written.
    const std::pair<double, const char *> cases[] = {
        {12.0, "12.0"},
        {100.0, "100.0"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {9007199254740993.0, "9007199254740992.0"},
        {1e20, "100000000000000000000.0"},
        {123456789012345680000.0, "123456789012345680000.0"},
        {1e21, "1e+21"},
        {1.2345e25, "1.2345e+25"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.000001, "0.000001"},
        {0.0000012345, "0.0000012345"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {-1.5e-7, "-1.5e-7"},
        {5e-324, "5e-324"},
    };
    for (const auto &[value, text] : cases) {
        const std::string written = ZlvNumberText::real(value);
        EXPECT_EQ(written, text);
        const double back = std::strtod(written.c_str(), nullptr);
        EXPECT_EQ(back, value) << written;
        // 0.0 and -0.0 compare equal, so the equality above would miss a lost minus sign.
        EXPECT_EQ(std::signbit(back), std::signbit(value)) << written;
    }
    // Kept out of the table because NaN is not equal to itself and would fail the read-back
    // comparison.
    EXPECT_EQ(ZlvNumberText::real(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(ZlvNumberText::real(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(ZlvNumberText::real(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(ZlvUrlEncodingTest, ComponentsEncodeAndDecodeBack) {
    // One text with its two encoded forms, `uri` for a URI component and `query` for a query
    // component. They differ in the space, `%20` against `+`, and in `!'()`, which stay as they
    // are in the first and are escaped in the second.
    struct Case {
        QString text, uri, query;
    };
    // Escapes stand for UTF-8 bytes in upper-case hex. The emoji is two UTF-16 units in a QString,
    // which must be joined before encoding to give the four bytes F0 9F 98 80; encoding each half
    // alone would not give valid UTF-8.
    const Case cases[] = {
        {QStringLiteral("abcXYZ019"), QStringLiteral("abcXYZ019"), QStringLiteral("abcXYZ019")},
        {QStringLiteral("-_.~*"), QStringLiteral("-_.~*"), QStringLiteral("-_.~*")},
        {QStringLiteral("!'()"), QStringLiteral("!'()"), QStringLiteral("%21%27%28%29")},
        {QStringLiteral("a b+c"), QStringLiteral("a%20b%2Bc"), QStringLiteral("a+b%2Bc")},
        {QStringLiteral("a/b?c=d&e#%"), QStringLiteral("a%2Fb%3Fc%3Dd%26e%23%25"),
         QStringLiteral("a%2Fb%3Fc%3Dd%26e%23%25")},
        {QString::fromUtf8("中 文"), QStringLiteral("%E4%B8%AD%20%E6%96%87"),
         QStringLiteral("%E4%B8%AD+%E6%96%87")},
        {QString::fromUtf8("😀"), QStringLiteral("%F0%9F%98%80"), QStringLiteral("%F0%9F%98%80")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ZlvUrlEncoding::uriComponent(c.text), c.uri);
        EXPECT_EQ(ZlvUrlEncoding::queryComponent(c.text), c.query);
        // Each decoder is given the output of its own encoder, since a `+` means a space in the
        // query form only.
        EXPECT_EQ(ZlvUrlEncoding::decodeUriComponent(c.uri), c.text);
        EXPECT_EQ(ZlvUrlEncoding::decodeQueryComponent(c.query), c.text);
    }
}

TEST(ZlvUrlEncodingTest, DecodingKeepsMalformedEscapesAndPlusOnlyInQueries) {
    // A percent sign without two hex digits after it stays as text, and the characters behind it
    // are not lost. Hex digits may be lower case. In `x+y%2Bz` the plus turns into a space while
    // `%2B` turns into a plus, so pluses have to be replaced before or during the unescaping; done
    // afterwards, both would end up as spaces.
    const std::pair<QString, QString> queryCases[] = {
        {QStringLiteral("%"), QStringLiteral("%")},
        {QStringLiteral("%4"), QStringLiteral("%4")},
        {QStringLiteral("%zz1"), QStringLiteral("%zz1")},
        {QStringLiteral("%e4%b8%ad"), QString::fromUtf8("中")},
        {QStringLiteral("x+y%2Bz"), QStringLiteral("x y+z")},
    };
    for (const auto &[encoded, text] : queryCases)
        EXPECT_EQ(ZlvUrlEncoding::decodeQueryComponent(encoded), text) << encoded.toStdString();
    // The URI form leaves a plus alone, so the same input gives different texts in the two
    // decoders.
    EXPECT_EQ(ZlvUrlEncoding::decodeUriComponent(QStringLiteral("x+y")), QStringLiteral("x+y"));
    // A stray byte that is not UTF-8 decodes to the replacement character, not a failure.
    EXPECT_EQ(ZlvUrlEncoding::decodeQueryComponent(QStringLiteral("%FF")),
              QString(QChar::ReplacementCharacter));
}

TEST(ZlvUrlEncodingTest, QueryStringOfParameterMaps) {
    // Pairs follow the map's order, and anything but an object gives an empty query. A null leaves
    // the bare key without `=`. A list repeats its key for each element, so an empty list leaves
    // no trace, not even a stray `&`. A map inside is written as compact JSON and then encoded as
    // one value. Numbers take their usual text first and are encoded after, which is why 1e21
    // becomes `1e+21` and then `1e%2B21`.
    const std::pair<ZlvJson, QString> cases[] = {
        {ZlvJson::parse(R"({"blockIndex":"HOME","pageNum":1})"), QStringLiteral("blockIndex=HOME&pageNum=1")},
        {ZlvJson::parse(R"({"pageNum":1,"blockIndex":"HOME"})"), QStringLiteral("pageNum=1&blockIndex=HOME")},
        {ZlvJson(), QString()},
        {ZlvJson::object(), QString()},
        {ZlvJson::parse(R"([1,2])"), QString()},
        {ZlvJson::parse(R"({"a":null,"b":true,"c":false,"d":-7})"), QStringLiteral("a&b=true&c=false&d=-7")},
        {ZlvJson::parse(R"({"ids":[1,"x y",null,false]})"), QStringLiteral("ids=1&ids=x+y&ids&ids=false")},
        {ZlvJson::parse(R"({"empty":[],"after":"1"})"), QStringLiteral("after=1")},
        {ZlvJson::parse(R"({"m":{"k":"v","n":1}})"),
         QStringLiteral("m=%7B%22k%22%3A%22v%22%2C%22n%22%3A1%7D")},
        {ZlvJson::parse(R"({"r":1.5,"big":1e21,"whole":12.0})"),
         QStringLiteral("r=1.5&big=1e%2B21&whole=12.0")},
        {ZlvJson::parse(R"({"a b":"c&d=e+f"})"), QStringLiteral("a+b=c%26d%3De%2Bf")},
        {ZlvJson::parse(R"({"city":"长沙市"})"), QStringLiteral("city=%E9%95%BF%E6%B2%99%E5%B8%82")},
    };
    for (const auto &[params, query] : cases)
        EXPECT_EQ(ZlvUrlEncoding::queryString(params), query) << params.dump();
}

TEST(ZlvScalarTextTest, ScalarsAsTextAndNothingForTheRest) {
    // Texts come back without quotes or escapes. An empty text is still a value, unlike null,
    // lists, maps and discarded values, which give nothing. Reals keep their form, so 12.0 is
    // `12.0` and not `12`.
    const std::pair<ZlvJson, std::optional<std::string>> cases[] = {
        {ZlvJson("a \"b\" {c}"), "a \"b\" {c}"},
        {ZlvJson(""), ""},
        {ZlvJson(true), "true"},
        {ZlvJson(false), "false"},
        {ZlvJson(-3), "-3"},
        {ZlvJson(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {ZlvJson(12.0), "12.0"},
        {ZlvJson(1e21), "1e+21"},
        {ZlvJson(), std::nullopt},
        {ZlvJson::array({1}), std::nullopt},
        {ZlvJson::object(), std::nullopt},
        {ZlvJson(ZlvJson::value_t::discarded), std::nullopt},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(ZlvScalarText::of(value), text) << value.dump();
}

TEST(ZlvUrlEncodingTest, QueryValueOfOneValue) {
    // Two cases differ from the whole query string above: null is the word `null` here and not a
    // bare key, and a list is one JSON text, `[1,"a"]` in encoded form, not a repeated key.
    const std::pair<ZlvJson, QString> cases[] = {
        {ZlvJson("x y&z"), QStringLiteral("x+y%26z")},
        {ZlvJson(-7), QStringLiteral("-7")},
        {ZlvJson(1e21), QStringLiteral("1e%2B21")},
        {ZlvJson(true), QStringLiteral("true")},
        {ZlvJson(), QStringLiteral("null")},
        {ZlvJson::parse(R"([1,"a"])"), QStringLiteral("%5B1%2C%22a%22%5D")},
        {ZlvJson::parse(R"({"k":"v"})"), QStringLiteral("%7B%22k%22%3A%22v%22%7D")},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(ZlvUrlEncoding::queryValue(value), text) << value.dump();
}

TEST(ZlvUrlEncodingTest, QueryArgumentsAreTextsAndTheLastValueWins) {
    // Values stay texts even when they look like numbers, so `id=7` gives `"7"`. A key without `=`
    // and a key with nothing after it both give an empty text, and the empty piece between two `&`
    // adds no entry.
    const std::pair<QString, ZlvJson> cases[] = {
        {QString(), ZlvJson::object()},
        {QStringLiteral("id=7&title=a+b%2Bc"), ZlvJson::parse(R"({"id":"7","title":"a b+c"})")},
        // A repeated key keeps the place of its first appearance and its last value.
        {QStringLiteral("a=1&b=2&a=3"), ZlvJson::parse(R"({"a":"3","b":"2"})")},
        {QStringLiteral("flag&&e="), ZlvJson::parse(R"({"flag":"","e":""})")},
        {QStringLiteral("city=%E9%95%BF%E6%B2%99"), ZlvJson::parse(R"({"city":"长沙"})")},
    };
    // Comparing the dumped texts checks key order and value types together: a number 7 would be
    // dumped without quotes and fail.
    for (const auto &[query, arguments] : cases)
        EXPECT_EQ(ZlvUrlEncoding::queryArguments(query).dump(), arguments.dump()) << query.toStdString();
}

TEST(ZlvUrlEncodingTest, ParseQueryReadsPairsInOrder) {
    using Pairs = QList<QPair<QString, QString>>;
    EXPECT_EQ(ZlvUrlEncoding::parseQuery(QStringLiteral("blockIndex=HOME&pageNum=1")),
              (Pairs{{QStringLiteral("blockIndex"), QStringLiteral("HOME")},
                     {QStringLiteral("pageNum"), QStringLiteral("1")}}));
    // A pair is split at its first `=`, so `k=a=b` has the value `a=b`. Keys are decoded as well
    // as values. Null and empty QStrings compare equal, so these rows don't tell `flag` from `c=`.
    EXPECT_EQ(ZlvUrlEncoding::parseQuery(QStringLiteral("a+b=x+y%2Bz&flag&&c=&k=a=b")),
              (Pairs{{QStringLiteral("a b"), QStringLiteral("x y+z")},
                     {QStringLiteral("flag"), QString()},
                     {QStringLiteral("c"), QString()},
                     {QStringLiteral("k"), QStringLiteral("a=b")}}));
    EXPECT_TRUE(ZlvUrlEncoding::parseQuery(QString()).isEmpty());

    // The values hold characters that have a meaning in a query. The percent sign in `%41` has to
    // be escaped itself, giving `%2541`; left as it is, it would read back as `A`. The number 2
    // returns as text, since a query carries no types.
    const ZlvJson params = ZlvJson::parse(R"({"q":"猫 & 狗+1","n":2,"s":"%41"})");
    EXPECT_EQ(ZlvUrlEncoding::parseQuery(ZlvUrlEncoding::queryString(params)),
              (Pairs{{QStringLiteral("q"), QString::fromUtf8("猫 & 狗+1")},
                     {QStringLiteral("n"), QStringLiteral("2")},
                     {QStringLiteral("s"), QStringLiteral("%41")}}));
}

TEST(ZlvSignatureTest, ParameterText) {
    // The form looks like JSON but has no quotes and a space after each colon and comma. Nothing
    // inside a text is escaped, so quotes and braces go in as they are, and an empty text leaves
    // just the space: `blank: `. Null is written as a word, 1.0 keeps its `.0` and integers keep
    // all 20 digits. Anything that is not an object gives `{}`.
    const std::pair<ZlvJson, QString> cases[] = {
        {ZlvJson::parse(R"({"blockIndex":"HOME","pageNum":1})"),
         QStringLiteral("{blockIndex: HOME, pageNum: 1}")},
        {ZlvJson(), QStringLiteral("{}")},
        {ZlvJson::object(), QStringLiteral("{}")},
        {ZlvJson::parse(R"(["x"])"), QStringLiteral("{}")},
        {ZlvJson::parse(R"({"a":null,"b":true,"c":1.0,"d":-3,"e":0.1,"f":1e21,"g":18446744073709551615})"),
         QStringLiteral("{a: null, b: true, c: 1.0, d: -3, e: 0.1, f: 1e+21, g: 18446744073709551615}")},
        {ZlvJson::parse(R"({"m":{"x":"y","n":[1,"t",{"k":"v"},[false,null]]}})"),
         QStringLiteral("{m: {x: y, n: [1, t, {k: v}, [false, null]]}}")},
        {ZlvJson::parse(R"({"list":[],"map":{},"blank":""})"),
         QStringLiteral("{list: [], map: {}, blank: }")},
        {ZlvJson::parse(R"({"t":"中文 \"q\", {x}"})"), QString::fromUtf8("{t: 中文 \"q\", {x}}")},
    };
    for (const auto &[params, text] : cases)
        EXPECT_EQ(ZlvSignature::parameterText(params), text) << params.dump();
}

// The two maps hold the same pairs in a different order and must give different digests. Sorting
// or rebuilding the parameters between signing and sending would therefore change the signature.
TEST(ZlvSignatureTest, SignIsMd5OfTheTextAndTheSaltAndFollowsMapOrder) {
    const QString salt = QStringLiteral("abcdefgh12345678");
    EXPECT_EQ(ZlvSignature::sign(ZlvJson::parse(R"({"blockIndex":"HOME","pageNum":1})"), salt),
              QStringLiteral("2e0fd9ffa60c3bd4896f1a7ef40693f9"));
    EXPECT_EQ(ZlvSignature::sign(ZlvJson::parse(R"({"pageNum":1,"blockIndex":"HOME"})"), salt),
              QStringLiteral("da65833af59184685519f03f4a1c093e"));
    // Missing parameters are signed as the text `{}` with the salt, not as an empty text.
    EXPECT_EQ(ZlvSignature::sign(ZlvJson(), salt), QStringLiteral("e3ee4286184bea30ce318e065c1b2ec9"));
}
