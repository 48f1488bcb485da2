// Theme colours by platform, colours from hexadecimal texts and the platform view.
#include "platform/core/zlvplatform.h"
#include "tests/network/zlvshelltestfixture.h"
#include "uikit/utils/hexcolor.h"
#include "uikit/utils/zlvpatformview.h"
#include "uikit/utils/zlvthememanager.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The forced platform is process-wide state, so it is cleared after each test, even one that an
// ASSERT ended early. Tests on this fixture can therefore set a platform without restoring it, and
// the next test starts from the real one.
class PlatformTest : public ::testing::Test {
protected:
    void TearDown() override { ZlvPlatform::setOverrideForTesting(std::nullopt); }
};

TEST_F(PlatformTest, ThemeColoursFollowThePlatformAtEveryCall) {
    struct Row {
        ZlvPlatformKind platform;
        QRgb background, font, card, detail, price, reserve;
    };
    // Values are alpha first: 0x61000000 is black at 97/255, about 38 %, and 0xDD000000 is black
    // at 221/255, about 87 %. The first four rows are equal, so only the last one can show that
    // the platform matters.
    const Row rows[] = {
        {ZlvPlatformKind::windows, 0xFFF6F6F6, 0xFF000000, 0xFFFFFFFF, 0x61000000, 0xFFF44336, 0xFFE6F3F8},
        {ZlvPlatformKind::linux, 0xFFF6F6F6, 0xFF000000, 0xFFFFFFFF, 0x61000000, 0xFFF44336, 0xFFE6F3F8},
        {ZlvPlatformKind::android, 0xFFF6F6F6, 0xFF000000, 0xFFFFFFFF, 0x61000000, 0xFFF44336, 0xFFE6F3F8},
        {ZlvPlatformKind::ios, 0xFFF6F6F6, 0xFF000000, 0xFFFFFFFF, 0x61000000, 0xFFF44336, 0xFFE6F3F8},
        {ZlvPlatformKind::fuchsia, 0xFFF44336, 0x00000000, 0xFFF44336, 0xDD000000, 0xFFF44336, 0xDD000000},
    };
    // Taken once, before a platform is forced. A manager that kept the colours of its first use
    // would still pass four rows and then fail on fuchsia, where the background must turn from
    // 0xFFF6F6F6 to 0xFFF44336.
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    for (const Row &row : rows) {
        ZlvPlatform::setOverrideForTesting(row.platform);
        SCOPED_TRACE(ZlvPlatform::operatingSystem().toStdString());
        EXPECT_EQ(theme.backgroundColor().rgba(), row.background);
        EXPECT_EQ(theme.fontColor().rgba(), row.font);
        EXPECT_EQ(theme.cardBackgroundColor().rgba(), row.card);
        EXPECT_EQ(theme.fontDetailColor().rgba(), row.detail);
        EXPECT_EQ(theme.priceColor().rgba(), row.price);
        EXPECT_EQ(theme.buttonBgReserve().rgba(), row.reserve);
    }
}

TEST(HexColorTest, ReadsSixAndEightDigitsAndFallsBackToTransparentForBadTexts) {
    // Six digits gain an alpha of FF, while eight bring their own in front. Other lengths are read
    // as a plain number: "fff" becomes 0x00000FFF, alpha 0, not white. "+12345" has six characters
    // but its sign must be refused, and the ten digits of "#1FFFFFFFFF" do not fit into 32 bits.
    const struct {
        QString text;
        QRgb argb;
    } rows[] = {
        {u"#E6F3F8"_s, 0xFFE6F3F8},
        {u"e6f3f8"_s, 0xFFE6F3F8},
        {u"##e6f3f8"_s, 0xFFE6F3F8},
        {u"#80FF0000"_s, 0x80FF0000},
        {u"00ffffff"_s, 0x00FFFFFF},
        {u"fff"_s, 0x00000FFF},
        // Not hexadecimal (server texts reach here): transparent, never a failure.
        {u"#GGHHII"_s, 0},
        {u""_s, 0},
        {u"#"_s, 0},
        {u"+12345"_s, 0},
        {u"#12 456"_s, 0},
        {u"#1FFFFFFFFF"_s, 0},
        {u"red"_s, 0},
        // Letters that upper-case to "FF" are still not hex digits.
        {u"#\uFB00\uFB00\uFB00"_s, 0},
        {u"\uFF26\uFF26\uFF26\uFF26\uFF26\uFF26"_s, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(HexColor(row.text).rgba(), row.argb);
    }
    // HexColor gives 0 both for a bad text and for a real transparent black; getColorFromHex keeps
    // them apart with an empty optional and also prints the refused text. The capture has to exist
    // before the call to catch that line.
    ZlvConsoleCapture console;
    EXPECT_FALSE(HexColor::getColorFromHex(u"#zz0000"_s).has_value());
    EXPECT_TRUE(console.contains(u"#zz0000"_s));
    EXPECT_EQ(HexColor::getColorFromHex(u"#f6f6f6"_s), std::optional<quint32>(0xFFF6F6F6));
}

TEST_F(PlatformTest, PlatformViewIsATextOnTheDesktopAndTheNativeStandInOnPhones) {
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::windows);
    EXPECT_TRUE(isDesktopApp());
    // The view is created without a parent, so the unique_ptr is its owner and deletes it at the
    // end of the test.
    std::unique_ptr<QWidget> desktop(ZLVPatformView(u"https://example.org/tab"_s));
    auto *label = qobject_cast<QLabel *>(desktop.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"windows is not yet supported by this plugin"_s);

    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::ios);
    EXPECT_FALSE(isDesktopApp());
    std::unique_ptr<QWidget> phone(ZLVPatformView(u"https://example.org/tab"_s));
    EXPECT_EQ(qobject_cast<QLabel *>(phone.get()), nullptr);
    EXPECT_EQ(phone->property("viewType").toString(), u"MyUiKitView"_s);
    // The parameters travel as JSON bytes in a property. They are compared after parsing, so
    // spacing does not matter.
    EXPECT_EQ(ZlvJson::parse(phone->property("creationParams").toByteArray().toStdString()),
              (ZlvJson{{"initUrl", "https://example.org/tab"}}));
}

} // namespace
