// The painted page dots: the same pixels as a row of dot boxes for a few pages, and the lit dot
// within the widget for any number of pages.
#include "platform/ui/zlvpagedots.h"
#include "platform/ui/zlvcardbox.h"

#include "tests/platform/ui/widgetsrendering.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>

namespace {

// The two banners' dots.
struct DotsStyle {
    const char *name;
    int size;
    int spacing;
    QMargins margins;
    QColor lit;
    QColor dim;
};
const DotsStyle kStyles[] = {
    {"mall", 6, 20, QMargins(10, 10, 10, 10), Qt::white, QColor(0, 0, 0, 97)},
    {"section", 8, 6, QMargins(0, 0, 0, 10), Qt::white, QColor(255, 255, 255, 100)},
};

void styled(ZlvPageDots &dots, const DotsStyle &style, int count, int current) {
    dots.setDotSize(style.size);
    dots.setSpacing(style.spacing);
    dots.setMargins(style.margins);
    dots.setColors(style.lit, style.dim);
    dots.setCount(count);
    dots.setCurrent(current);
}

// The lit colour's pixels that are nearly opaque: the lit dot's core, none of the dim dots'.
QRect litPixels(const QImage &image, const QColor &lit) {
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() >= 200 && pixel.red() == lit.red() && pixel.green() == lit.green() &&
                pixel.blue() == lit.blue())
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

TEST(PageDotsTest, AFewDotsPaintWhatARowOfDotBoxesPainted) {
    for (const DotsStyle &style : kStyles) {
        for (int count = 1; count <= 5; ++count) {
            for (int current = 0; current < count; ++current) {
                SCOPED_TRACE(testing::Message() << style.name << " " << count << " " << current);
                QWidget row;
                auto *layout = new QHBoxLayout(&row);
                layout->setContentsMargins(style.margins);
                layout->setSpacing(style.spacing);
                for (int i = 0; i < count; ++i) {
                    auto *dot = new ZlvCardBox(i == current ? style.lit : style.dim, style.size / 2.0, &row);
                    dot->setFixedSize(style.size, style.size);
                    layout->addWidget(dot);
                }
                row.resize(row.sizeHint());
                layout->activate();

                ZlvPageDots dots;
                styled(dots, style, count, current);
                ASSERT_EQ(dots.sizeHint(), row.sizeHint());
                dots.resize(dots.sizeHint());
                EXPECT_EQ(dots.shownCount(), count);
                EXPECT_EQ(zlvRendered(dots), zlvRendered(row));
            }
        }
    }
}

TEST(PageDotsTest, TheLitDotIsPaintedInsideTheWidgetForAnyCountAndIndex) {
    for (const DotsStyle &style : kStyles) {
        for (const int width : {400, 120, 2 * style.size + style.margins.left() + style.margins.right()}) {
            for (const int count : {1, 2, 7, 60, 3000, 100000}) {
                for (const int current : {0, 1, 2, count / 2, count - 2, count - 1}) {
                    if (current < 0 || current >= count)
                        continue;
                    SCOPED_TRACE(testing::Message() << style.name << " width " << width << " count " << count
                                                    << " lit " << current);
                    ZlvPageDots dots;
                    styled(dots, style, count, current);
                    dots.resize(qMin(width, dots.sizeHint().width()), dots.sizeHint().height());
                    const QImage image = zlvRendered(dots);
                    const QRect lit = litPixels(image, style.lit);
                    ASSERT_FALSE(lit.isEmpty());
                    EXPECT_TRUE(image.rect().contains(lit));
                    EXPECT_LE(lit.width(), style.size);
                    EXPECT_LE(lit.height(), style.size);
                    // Where the widget says the lit dot is, and a row that fits the width.
                    EXPECT_TRUE(dots.dotRect(current).contains(lit));
                    const int shown = dots.shownCount();
                    EXPECT_LE(shown * style.size + (shown - 1) * style.spacing,
                              dots.width() - style.margins.left() - style.margins.right());
                    // The first and the last dot stand at the row's ends.
                    if (current == 0) {
                        EXPECT_EQ(dots.firstShown(), 0);
                    }
                    if (current == count - 1) {
                        EXPECT_EQ(dots.firstShown() + shown, count);
                    }
                }
            }
        }
    }
}

// With a most-shown count the row asks room for that many dots at most (0: for all of them), and
// given that room it shows them with the lit one.
TEST(PageDotsTest, TheRowAsksRoomForAtMostItsMostShownDots) {
    const DotsStyle &style = kStyles[0];
    const struct {
        int most;
        int count;
        int wide; // dots
    } cases[] = {{5, 3, 3}, {5, 5, 5}, {5, 3000, 5}, {21, 100000, 21}, {0, 3, 3}, {0, 40, 40}};
    for (const auto &[most, count, wide] : cases) {
        SCOPED_TRACE(testing::Message() << "most " << most << " count " << count);
        ZlvPageDots dots;
        styled(dots, style, count, count - 1);
        dots.setMostShown(most);
        EXPECT_EQ(dots.sizeHint().width(), style.margins.left() + wide * style.size +
                                               (wide - 1) * style.spacing + style.margins.right());
        dots.resize(dots.sizeHint());
        EXPECT_EQ(dots.shownCount(), wide);
        EXPECT_FALSE(dots.dotRect(count - 1).isEmpty());
    }
}

} // namespace
