/*
 * Runs tables of inputs through the text and colour helpers of VideoInfoUtils, one row for each
 * input and its expected result. The input is added to the failure message, so a failing row can
 * be found without a debugger.
 */
#include "video/pages/utils/videoinfoutils.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

// Fractions are cut off and hours run past 24: 5025.9 gives 1 h 23 min 45 s, and 100000 is 27 ×
// 3600 + 46 × 60 + 40.
TEST(VideoInfoUtils, TimeTexts) {
    const struct {
        std::optional<QString> seconds;
        QString text;
    } cases[] = {
        {std::nullopt, u""_s},
        {u"0"_s, u"00:00:00"_s},
        {u"59"_s, u"00:00:59"_s},
        {u"61"_s, u"00:01:01"_s},
        {u"3600"_s, u"01:00:00"_s},
        {u"5025.9"_s, u"01:23:45"_s},
        {u"86399"_s, u"23:59:59"_s},
        {u"100000"_s, u"27:46:40"_s},
        {u"360000"_s, u"100:00:00"_s},
        {u"0.99"_s, u"00:00:00"_s},
        // Not a length at all: the page shows no time rather than a wrong one.
        {u""_s, u""_s},
        {u"abc"_s, u""_s},
        {u"12abc"_s, u""_s},
        {u"-1"_s, u""_s},
        {u"-0.5"_s, u""_s},
        {u"nan"_s, u""_s},
        {u"inf"_s, u""_s},
        {u"1e300"_s, u""_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VideoInfoUtils::secondsToFormat(c.seconds), c.text)
            << c.seconds.value_or(u"<absent>"_s).toStdString();
}

// Takes milliseconds: 4,530,000 are 4530 seconds, or 1 h 15 min 30 s. Unlike secondsToFormat, an
// unusable number gives zeros and not an empty text.
TEST(VideoInfoUtils, PlayerTimeTexts) {
    const struct {
        double ms;
        QString text;
    } cases[] = {
        {0, u"00:00:00"_s},
        {59'999, u"00:00:59"_s},
        {61'000, u"00:01:01"_s},
        {4'530'000, u"01:15:30"_s},
        {36'000'000, u"10:00:00"_s},
        {360'000'000, u"100:00:00"_s},
        {-1, u"00:00:00"_s},
        {std::numeric_limits<double>::quiet_NaN(), u"00:00:00"_s},
        {std::numeric_limits<double>::infinity(), u"00:00:00"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VideoInfoUtils::getFormatTime(c.ms), c.text) << c.ms;
}

// Types are matched with their exact case. An unknown or absent one has no label but still gets a
// default colour pair.
TEST(VideoInfoUtils, LabelsAndTheirBackgrounds) {
    const struct {
        std::optional<QString> type;
        QString label;
        QRgb left;
        QRgb right;
    } cases[] = {
        {u"VIPVIDEO"_s, u"VIP"_s, 0xFFFFC946, 0xFFFFC946},
        {u"TICKETVIDEO"_s, u"用券"_s, 0xFFFF7D46, 0xFFFF7D46},
        {u"FIRSTVIDEO"_s, u"VIP抢先看"_s, 0xFF2DC1F4, 0xFF2DC1F4},
        {u"PAYVIDEO"_s, u"付费"_s, 0xFFFF7D46, 0xFFFF7D46},
        {u"EXCVIDEO"_s, u"独播"_s, 0xFF0196FB, 0xFF0095FC},
        {u"SELFVIDEO"_s, u"自制"_s, 0xFFFF920F, 0xFFFE4D2D},
        {u"PREMIEREVIDEO"_s, u"首播"_s, 0xFF2DC1F4, 0xFF2DC1F4},
        {u"vipvideo"_s, u""_s, 0xFFE4B659, 0xFFE4B659},
        {u"COMMON"_s, u""_s, 0xFFE4B659, 0xFFE4B659},
        {std::nullopt, u""_s, 0xFFE4B659, 0xFFE4B659},
    };
    for (const auto &c : cases) {
        const std::string name = c.type.value_or(u"<absent>"_s).toStdString();
        EXPECT_EQ(VideoInfoUtils::getLabel(c.type), c.label) << name;
        // The two ends of the background; they differ only for EXCVIDEO and SELFVIDEO.
        const auto [left, right] = VideoInfoUtils::getLabelBgColor(c.type);
        EXPECT_EQ(left.rgba(), c.left) << name;
        EXPECT_EQ(right.rgba(), c.right) << name;
    }
}
