// The compact text written out over several turns of the loop.
#include "platform/services/zlvslicedjsontext.h"
#include "platform/services/zlvjsontext.h"

#include <QCoreApplication>
#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using json = ZlvJson;

namespace {
// Returns the finished text with `lead` in front of it, or nothing if it did not arrive within
// five seconds. The wait's own result is ignored because an unset optional never equals the
// expected text, so a timeout still fails the caller's comparison.
std::optional<QString> slicedText(const json &value, QObject *context, const QString &lead = {}) {
    std::optional<QString> text;
    ZlvSlicedJsonText::compact(lead, value, nullptr, context, [&text](const QString &done) { text = done; });
    EXPECT_FALSE(text) << "written at once";
    static_cast<void>(QTest::qWaitFor([&text] { return text.has_value(); }, 5000));
    return text;
}
} // namespace

TEST(ZlvSlicedJsonTextTest, WritesTheSameTextAsTheCompactLine) {
    // The page has 300 blocks of two items, enough work to spread over several turns.
    json page = {{"blockIndex", "P"}, {"children", json::array()}, {"empty", json::object()}, {"n", 1.5}};
    for (int i = 0; i < 300; ++i)
        page["children"].push_back({{"blockName", "区块 " + std::to_string(i)},
                                    {"blockItems", json::array({{{"k", i}}, {{"k", "a\nb"}}})}});
    // A block of many cards, one of them with a long list of its own: split below the blocks too.
    json longBlock = {{"blockIndex", "L"}, {"blockItems", json::array()}};
    for (int i = 0; i < 200; ++i)
        longBlock["blockItems"].push_back({{"itemTitle", "卡 " + std::to_string(i)}, {"n", i}});
    // The eighth of the 200 cards gets 100 pairs, so a long list also sits inside a single card.
    longBlock["blockItems"][7]["tags"] = json::array();
    for (int i = 0; i < 100; ++i)
        longBlock["blockItems"][7]["tags"].push_back(json::array({i, "t"}));
    // Copied before the long block is added, so `page` stays a row of its own with 300 children
    // while this one has 301.
    json longPage = page;
    longPage["children"].push_back(longBlock);
    const json rows[] = {
        page,
        longPage,
        json::array({json::array({1, 2}), json::object(), json::array(), "x", nullptr}),
        json{{"k", std::string{'a', '\xff', 'b'}}},
        json::object(),
        json::array(),
        json("x"),
        json(),
    };
    QObject context;
    for (const json &row : rows) {
        SCOPED_TRACE(ZlvJsonText::compact(row).left(60).toStdString());
        EXPECT_EQ(slicedText(row, &context), ZlvJsonText::compact(row));
    }
    // The lead goes in front as it is, without quotes or escapes.
    EXPECT_EQ(slicedText(page, &context, u"数据为："_s), u"数据为："_s + ZlvJsonText::compact(page));
}

TEST(ZlvSlicedJsonTextTest, NothingIsWrittenWhenTheContextGoesFirst) {
    bool called = false;
    {
        // Destroyed at the closing brace, before the loop gets a turn, so the work is still
        // pending at that point.
        QObject context;
        ZlvSlicedJsonText::compact({}, json{{"a", 1}}, nullptr, &context,
                                   [&called](const QString &) { called = true; });
    }
    // Gives the loop time to run anything still scheduled; without it the check below would pass
    // trivially.
    QTest::qWait(20);
    EXPECT_FALSE(called);
}
