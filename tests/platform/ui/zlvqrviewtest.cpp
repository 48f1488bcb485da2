// QR codes drawn from a text: module counts by text length, the drawn modules and quiet zone,
// and texts that cannot be encoded.
#include "platform/ui/zlvqrview.h"

#include "tests/platform/ui/widgetsrendering.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how a text becomes a QR code and how that code is painted. The text alone decides the
// module count, and 0 stands for nothing to draw. Widget size and quiet zone then decide the code
// rectangle, which the painted pixels are sampled against.
TEST(QrViewTest, EncodesTextsOfEveryLengthItCan) {
    struct Case {
        const char *name;
        QString text;
        int modules;
    };
    // A side has 17 + 4 * version modules, so versions 1, 2 and 3 give 21, 25 and 29. The seven
    // Chinese characters take 21 bytes in UTF-8, over the 17 that version 1 holds at most, hence
    // 25.
    const Case cases[] = {
        {"a short text is version 1", u"hello"_s, 21},
        {"a 37-byte address is version 3", u"https://www.example.com/app/download/"_s, 29},
        {"Chinese text as UTF-8", u"扫描二维码登录"_s, 25},
        {"an empty text shows nothing", QString(), 0},
        {"a text beyond the largest version shows nothing", QString(4000, u'x'), 0},
    };
    for (const Case &c : cases) {
        ZlvQrView view(c.text);
        EXPECT_EQ(view.moduleCount(), c.modules) << c.name;
    }
}

TEST(QrViewTest, DrawsTheModulesInsideTheQuietZone) {
    ZlvQrView view(u"https://www.example.com/app/download/"_s);
    view.resize(150, 150);
    view.setQuietZone(10);
    const int modules = view.moduleCount();
    // Stops here on 0, because the count is a divisor below.
    ASSERT_GT(modules, 0);
    // Finder patterns: dark corner modules, a light separator ring.
    EXPECT_TRUE(view.isDark(0, 0));
    EXPECT_TRUE(view.isDark(modules - 1, 0));
    EXPECT_TRUE(view.isDark(0, modules - 1));
    // Column 7 is the light separator just right of the seven-module finder pattern.
    EXPECT_FALSE(view.isDark(7, 0));
    EXPECT_FALSE(view.isDark(modules - 1, modules - 1) && view.isDark(modules - 8, modules - 1));

    const QRect code = view.codeRect();
    // Modules are whole pixels wide: 150 less two zones of 10 leaves 130, room for 4 pixels each,
    // 29 * 4 = 116.
    EXPECT_EQ(code.width() % modules, 0);
    EXPECT_GE(code.left(), 10);
    EXPECT_LE(code.right(), 150 - 10);
    const int module = code.width() / modules;
    const QImage image = zlvRendered(view);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    // Sampled at the middle of a module, away from its edges.
    EXPECT_EQ(image.pixelColor(code.left() + module / 2, code.top() + module / 2), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(code.left() + 7 * module + module / 2, code.top() + module / 2),
              QColor(Qt::white));

    view.setCornerRadius(15);
    EXPECT_EQ(zlvRendered(view).pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(zlvRendered(view).pixelColor(75, 0), QColor(Qt::white));

    // On a transparent background only the dark modules are painted.
    view.setColors(Qt::black, Qt::transparent);
    const QImage clear = zlvRendered(view);
    EXPECT_EQ(clear.pixelColor(5, 5).alpha(), 0);
    // The rectangle was read before the radius and colours changed, so neither may move the code.
    EXPECT_EQ(clear.pixelColor(code.left() + module / 2, code.top() + module / 2), QColor(Qt::black));
}

TEST(QrViewTest, NothingToDrawLeavesTheBackgroundAlone) {
    for (const QString &text : {QString(), QString(4000, u'x')}) {
        ZlvQrView view(text);
        view.resize(150, 150);
        EXPECT_TRUE(view.codeRect().isEmpty());
        const QImage image = zlvRendered(view);
        // A text without a code still gets the white background painted.
        EXPECT_EQ(image.pixelColor(75, 75), QColor(Qt::white));
    }
    ZlvQrView tiny(u"hello"_s);
    tiny.resize(15, 15); // smaller than the quiet zones
    EXPECT_TRUE(tiny.codeRect().isEmpty());
    // The image is dropped: the check is that painting without room for a code returns normally.
    static_cast<void>(zlvRendered(tiny));
}

} // namespace
