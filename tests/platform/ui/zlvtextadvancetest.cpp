// Text widths summed from a per-character cache: never narrower than the shaped text, and close to it.
#include "platform/ui/zlvtextadvance.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TEST(TextAdvanceTest, WidthHoldsTheShapedTextAndStaysCloseToIt) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(20);
    const QFontMetrics metrics(font);
    struct Case {
        const char *name;
        QString text;
        int slack; // how much wider than the shaped text it may come out
    };
    const Case cases[] = {
        {"empty", QString(), 0},
        {"Chinese", u"益智玩具福利专区"_s, 1},
        {"digits and a space", u"玩具 10000"_s, 1},
        // Fractional advances: summed as measured, not rounded one by one.
        {"narrow Latin repeated", u"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"_s, 1},
        // Kerning pairs narrow the shaped text only.
        {"kerned Latin", u"AVAWAYTo"_s, 16},
        // A character outside the basic plane is one character, not two halves.
        {"surrogate pairs", u"熊猫🐼🐼"_s, 2},
    };
    ZlvTextAdvance advance(font);
    for (int round = 0; round < 2; ++round) { // measured, then from the cache
        for (const Case &c : cases) {
            const int shaped = metrics.horizontalAdvance(c.text);
            const int width = advance.width(c.text);
            EXPECT_GE(width, shaped) << c.name;
            EXPECT_LE(width, shaped + c.slack) << c.name;
        }
    }
}
} // namespace
