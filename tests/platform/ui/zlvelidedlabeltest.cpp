// Elided text: what does not fit ends in an ellipsis, lines and repaints.
#include "platform/ui/zlvelidedlabel.h"

#include "tests/platform/ui/widgetsrendering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
TEST(ElidedLabelTest, CutsWhatDoesNotFitWithAnEllipsis) {
    const QString ellipsis(ZlvElidedLabel::kEllipsis);
    const QString longLatin = u"The quick brown fox jumps over the lazy dog again and again"_s;
    const QString longChinese = u"这是一段很长很长的中文节目介绍文字没有任何空格一直写下去"_s;
    struct Case {
        const char *name;
        QString text;
        int maxLines;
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
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), 120) << c.name << ": " << line.toStdString();
        if (c.elided) {
            EXPECT_TRUE(lines.last().endsWith(ellipsis)) << c.name << ": " << lines.last().toStdString();
        } else if (!lines.isEmpty()) {
            EXPECT_EQ(lines.join(u""_s).remove(u' '), QString(c.text).remove(u' ').remove(u'\n')) << c.name;
        }
    }
}

TEST(ElidedLabelTest, IsAsHighAsItsLinesAndPaintsThem) {
    ZlvElidedLabel label(u"The quick brown fox jumps over the lazy dog again and again"_s);
    label.setMaxLines(2);
    const QFontMetricsF metrics(label.font());
    EXPECT_TRUE(label.hasHeightForWidth());
    EXPECT_GT(label.heightForWidth(120), int(metrics.height()));
    EXPECT_LT(label.heightForWidth(120), int(3 * metrics.lineSpacing()));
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

TEST(ElidedLabelTest, ShowsTheNewLayoutWhenChangedAfterPainting) {
    const QString longLatin = u"The quick brown fox jumps over the lazy dog again and again"_s;
    using Change = std::function<void(QWidget &, ZlvElidedLabel &)>;
    struct Case {
        const char *name;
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
        {"larger point size",
         [](QWidget &, ZlvElidedLabel &label) { label.setPointSize(label.font().pointSizeF() * 2); }},
        {"larger font from the parent",
         [](QWidget &parent, ZlvElidedLabel &) {
             QFont font = parent.font();
             font.setPointSizeF(font.pointSizeF() * 2);
             parent.setFont(font);
         }},
    };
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
        static_cast<void>(label->heightForWidth(120));
        static_cast<void>(zlvRendered(*label));
        c.change(parent, *label);

        // A label made with the change from the start.
        QWidget freshParent;
        ZlvElidedLabel *fresh = makeLabel(freshParent);
        c.change(freshParent, *fresh);

        // Paint first: sizeHint() lays out at another width, which would hide a stale layout.
        EXPECT_EQ(zlvRendered(*label), zlvRendered(*fresh)) << c.name;
        EXPECT_NE(label->shownLines(), before) << c.name;
        EXPECT_EQ(label->shownLines(), fresh->shownLines()) << c.name;
        EXPECT_EQ(label->isElided(), fresh->isElided()) << c.name;
        EXPECT_EQ(label->heightForWidth(120), fresh->heightForWidth(120)) << c.name;
        EXPECT_EQ(label->sizeHint(), fresh->sizeHint()) << c.name;
    }
}

} // namespace
