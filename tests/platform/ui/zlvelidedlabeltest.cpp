// Elided text: what does not fit ends in an ellipsis, lines and repaints.
#include "platform/ui/zlvelidedlabel.h"

#include "tests/platform/ui/widgetsrendering.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Each case is laid out 120 pixels wide and checked for its line count, its elided flag and the
// width of every line. Bounds replace exact numbers where the result depends on the font.
TEST(ElidedLabelTest, CutsWhatDoesNotFitWithAnEllipsis) {
    const QString ellipsis(ZlvElidedLabel::kEllipsis);
    const QString longLatin = u"The quick brown fox jumps over the lazy dog again and again"_s;
    const QString longChinese = u"这是一段很长很长的中文节目介绍文字没有任何空格一直写下去"_s;
    struct Case {
        const char *name;
        QString text;
        // 0 means no limit.
        int maxLines;
        // -1 stands for a count that depends on the font; the test then asks only for more than
        // two lines.
        int lines;
        bool elided;
    };
    const Case cases[] = {
        {"short text stays whole", u"熊猫"_s, 1, 1, false},
        {"long text on one line", longLatin, 1, 1, true},
        {"long text on two lines", longLatin, 2, 2, true},
        {"text without spaces wraps anywhere", longChinese, 2, 2, true},
        {"unlimited lines show it all", longLatin, 0, -1, false},
        {"a line break beyond the last line", u"one\ntwo"_s, 1, 1, true},
        {"a line break within the lines", u"one\ntwo"_s, 2, 2, false},
        {"empty text", QString(), 1, 0, false},
    };
    for (const Case &c : cases) {
        ZlvElidedLabel label(c.text);
        label.setMaxLines(c.maxLines);
        label.resize(120, 80);
        const QStringList lines = label.shownLines();
        if (c.lines >= 0) {
            EXPECT_EQ(lines.size(), c.lines) << c.name;
        } else {
            EXPECT_GT(lines.size(), 2) << c.name;
        }
        EXPECT_EQ(label.isElided(), c.elided) << c.name;
        const QFontMetricsF metrics(label.font());
        // The ellipsis counts towards the width too, so text must be cut early enough to leave
        // room for it.
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), 120) << c.name << ": " << line.toStdString();
        if (c.elided) {
            EXPECT_TRUE(lines.last().endsWith(ellipsis)) << c.name << ": " << lines.last().toStdString();
        } else if (!lines.isEmpty()) {
            // Spaces and line breaks are removed on both sides because wrapping may drop them
            // where a line ends. What remains must be the whole text, in order.
            EXPECT_EQ(lines.join(u""_s).remove(u' '), QString(c.text).remove(u' ').remove(u'\n')) << c.name;
        }
    }
}

TEST(ElidedLabelTest, IsAsHighAsItsLinesAndPaintsThem) {
    ZlvElidedLabel label(u"The quick brown fox jumps over the lazy dog again and again"_s);
    label.setMaxLines(2);
    const QFontMetricsF metrics(label.font());
    EXPECT_TRUE(label.hasHeightForWidth());
    // Two lines are higher than one font height and lower than three line spacings; the exact
    // height varies with the font.
    EXPECT_GT(label.heightForWidth(120), int(metrics.height()));
    EXPECT_LT(label.heightForWidth(120), int(3 * metrics.lineSpacing()));
    // At 2000 pixels the text fits on one line, so the height must not reserve room for the second
    // line allowed.
    EXPECT_LE(label.heightForWidth(2000), int(std::ceil(metrics.height())));

    label.setColor(Qt::black);
    label.resize(120, label.heightForWidth(120));
    const QImage image = zlvRendered(label);
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y) {
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixelColor(x, y).alpha() > 0;
    }
    EXPECT_TRUE(inked);
}

// The sum of the ink the widget drew.
qint64 inkOf(const QImage &image) {
    // The sum does not depend on where the ink lies: text moved by whole pixels keeps its total,
    // while text with strokes cut off has less. The tests below compare drawings of different
    // heights this way.
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y).alpha();
    }
    return ink;
}

TEST(ElidedLabelTest, ChineseLinesFitTheirTallerFallbackFont) {
    // Chinese is drawn with a fallback font whose lines are taller than the label's own font's: a
    // label sized for its own font loses the strokes at the top or bottom of its characters.
    const struct {
        const char *name;
        QString text;
        int maxLines;
        Qt::Alignment alignment;
    } cases[] = {
        {"one line at the top", u"运动达人"_s, 1, Qt::AlignHCenter | Qt::AlignTop},
        {"one line centred", u"已售：128"_s, 1, Qt::AlignLeft | Qt::AlignVCenter},
        {"two lines", u"小主持人宝宝口才训练营小主持人宝宝口才训练营"_s, 2, Qt::AlignLeft | Qt::AlignTop},
        {"mixed Latin and Chinese at the bottom", u"Zelvo 宝宝"_s, 1, Qt::AlignLeft | Qt::AlignBottom},
    };
    for (const auto &c : cases) {
        for (const int pixels : {11, 12, 13, 15, 18}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(pixels) + " px");
            ZlvElidedLabel label(c.text);
            label.setMaxLines(c.maxLines);
            label.setPixelSize(pixels);
            label.setAlignment(c.alignment);
            label.setColor(Qt::black);
            // One-line cases use the label's own size hint, as a layout would. The two-line case
            // needs a fixed width to wrap at, and takes its height from that width.
            const int width = c.maxLines == 1 ? label.sizeHint().width() : 130;
            const int height = c.maxLines == 1 ? label.sizeHint().height() : label.heightForWidth(width);
            // As high as the text's own layout, whose lines take the fonts really used.
            const QRectF laidOut =
                QFontMetricsF(label.font())
                    .boundingRect(QRectF(0, 0, width, 1000), int(Qt::AlignLeft | Qt::AlignTop),
                                  label.linesForWidth(width).join(u'\n'));
            // This checks the reported height; the ink comparison below checks that the drawing
            // really fits into it.
            EXPECT_GE(height, laidOut.height());
            label.resize(width, height);
            const qint64 sized = inkOf(zlvRendered(label));
            // 20 px more: every alignment moves the text by whole pixels, and nothing is cut.
            label.resize(width, height + 20);
            // Top-aligned text stays, centred text moves by 10 and bottom-aligned text by 20. Less
            // ink at the first size would mean that it cut off strokes.
            EXPECT_EQ(sized, inkOf(zlvRendered(label)));
            // Guards the comparison: the two-line text must really fill both lines at this width.
            EXPECT_EQ(label.shownLines().size(), c.maxLines);
        }
    }
}

TEST(ElidedLabelTest, AHeightBoundShowsWholeLinesAndAnEllipsis) {
    const QString text = QString(u"机构介绍文字很长很长，"_s).repeated(20);
    ZlvElidedLabel label(text);
    // With no line limit, only the height bound can shorten the text, which is repeated 20 times
    // to be far too long for it.
    label.setMaxLines(0);
    label.setPixelSize(14);
    label.setMaxTextHeight(120);
    label.setColor(Qt::black);
    const int height = label.heightForWidth(300);
    EXPECT_LE(height, 120);
    const QStringList lines = label.linesForWidth(300);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(QString(ZlvElidedLabel::kEllipsis))) << lines.last().toStdString();
    // One line more would not have fitted.
    ZlvElidedLabel longer(text);
    // The same text and pixel size without a height bound, allowed one line more. Going over 120
    // shows that the bounded label did not drop a line that had room.
    longer.setMaxLines(int(lines.size()) + 1);
    longer.setPixelSize(14);
    EXPECT_GT(longer.heightForWidth(300), 120);
    // Drawn at the bound, the last line is whole.
    label.resize(300, 120);
    const qint64 bounded = inkOf(zlvRendered(label));
    // Now the line count limits the text instead of the height, giving the same lines in a widget
    // with 40 pixels to spare. Equal ink means that the last line was not clipped at 120.
    label.setMaxTextHeight(0);
    label.setMaxLines(int(lines.size()));
    label.resize(300, 160);
    EXPECT_EQ(bounded, inkOf(zlvRendered(label)));
}

// A layout kept from before a change must not be used after it. Each change is applied to a label
// that has already been laid out and painted, and the result is compared with a label that got the
// change before its first layout.
TEST(ElidedLabelTest, ShowsTheNewLayoutWhenChangedAfterPainting) {
    const QString longLatin = u"The quick brown fox jumps over the lazy dog again and again"_s;
    using Change = std::function<void(QWidget &, ZlvElidedLabel &)>;
    struct Case {
        const char *name;
        // Takes the parent as well, because one case changes only the parent's font and never
        // touches the label.
        Change change;
    };
    const Case cases[] = {
        {"shorter text", [](QWidget &, ZlvElidedLabel &label) { label.setText(u"熊猫"_s); }},
        {"other long text",
         [](QWidget &, ZlvElidedLabel &label) {
             label.setText(u"Pandas eat bamboo all day long in the hills"_s);
         }},
        {"two lines", [](QWidget &, ZlvElidedLabel &label) { label.setMaxLines(2); }},
        {"unlimited lines", [](QWidget &, ZlvElidedLabel &label) { label.setMaxLines(0); }},
        {"larger pixel size",
         [](QWidget &, ZlvElidedLabel &label) {
             // QFontInfo gives the size in pixels even for a font set in points, where
             // QFont::pixelSize() would return -1.
             label.setPixelSize(QFontInfo(label.font()).pixelSize() * 2);
         }},
        {"larger font from the parent",
         [](QWidget &parent, ZlvElidedLabel &) {
             QFont font = parent.font();
             // Works for a font sized in points; pointSizeF() is -1 for one sized in pixels.
             font.setPointSizeF(font.pointSizeF() * 2);
             // The label has no font of its own, so it gets this one through Qt's font propagation
             // and must drop its layout on the resulting font change.
             parent.setFont(font);
         }},
    };
    // Both labels of a comparison come from here, so they differ only in what was done before the
    // change. The parent owns the label and deletes it.
    const auto makeLabel = [&](QWidget &parent) {
        auto *label = new ZlvElidedLabel(longLatin, &parent);
        label->setColor(Qt::black);
        label->resize(120, 80);
        return label;
    };
    for (const Case &c : cases) {
        QWidget parent;
        ZlvElidedLabel *label = makeLabel(parent);
        // Lay it out and paint it first.
        const QStringList before = label->shownLines();
        EXPECT_TRUE(label->isElided()) << c.name;
        // Asks for the height at the label's current width, so that any result kept for 120 pixels
        // exists before the change; the value itself is not needed.
        static_cast<void>(label->heightForWidth(120));
        static_cast<void>(zlvRendered(*label));
        c.change(parent, *label);

        // A label made with the change from the start.
        QWidget freshParent;
        ZlvElidedLabel *fresh = makeLabel(freshParent);
        // Nothing has been measured or painted yet, so this label has no earlier layout to fall
        // back on.
        c.change(freshParent, *fresh);

        // Paint first: sizeHint() lays out at another width, which would hide a stale layout.
        EXPECT_EQ(zlvRendered(*label), zlvRendered(*fresh)) << c.name;
        // Makes sure the change had a visible effect; otherwise an outdated layout would equal the
        // fresh one and the case would prove nothing.
        EXPECT_NE(label->shownLines(), before) << c.name;
        EXPECT_EQ(label->shownLines(), fresh->shownLines()) << c.name;
        EXPECT_EQ(label->isElided(), fresh->isElided()) << c.name;
        EXPECT_EQ(label->heightForWidth(120), fresh->heightForWidth(120)) << c.name;
        EXPECT_EQ(label->sizeHint(), fresh->sizeHint()) << c.name;
    }
}

} // namespace
