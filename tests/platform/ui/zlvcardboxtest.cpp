// Cards, tags and chips: a fill with rounded corners and borders along chosen edges.
#include "platform/ui/zlvcardbox.h"

#include "tests/platform/ui/widgetsrendering.h"

#include <gtest/gtest.h>

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

TEST(CardBoxTest, PaintsItsFillWithinItsCornersAndItsBorderAlongItsEdges) {
    ZlvCardBox box(QColor(0x33, 0x66, 0x99), 10);
    box.setObjectName(u"anyName"_s);
    box.resize(100, 60);
    QImage image = zlvRendered(box);
    EXPECT_EQ(image.pixelColor(50, 30), QColor(0x33, 0x66, 0x99));
    for (const QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(99, 59), QPoint(0, 59)})
        EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(image.pixelColor(50, 0).alpha(), 255);

    // Only the top right corner rounded, as a badge on a card's corner.
    box.setCornerRadii(0, 10, 0, 0);
    image = zlvRendered(box);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 255);
    EXPECT_EQ(image.pixelColor(99, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(99, 59).alpha(), 255);

    // Each corner rounded alone: that corner is clear, the three others filled.
    const struct {
        const char *corner;
        qreal radii[4]; // top left, top right, bottom right, bottom left
        QPoint at;
    } alone[] = {{"top left", {10, 0, 0, 0}, QPoint(0, 0)},
                 {"top right", {0, 10, 0, 0}, QPoint(99, 0)},
                 {"bottom right", {0, 0, 10, 0}, QPoint(99, 59)},
                 {"bottom left", {0, 0, 0, 10}, QPoint(0, 59)}};
    for (const auto &[corner, radii, at] : alone) {
        SCOPED_TRACE(corner);
        box.setCornerRadii(radii[0], radii[1], radii[2], radii[3]);
        image = zlvRendered(box);
        for (const QPoint point : {QPoint(0, 0), QPoint(99, 0), QPoint(99, 59), QPoint(0, 59)})
            EXPECT_EQ(image.pixelColor(point).alpha(), point == at ? 0 : 255)
                << point.x() << "," << point.y();
    }

    // A rule along the bottom edge only, the rest of the box its fill.
    box.setCornerRadius(0);
    box.setBorder(Qt::red, 2, Qt::BottomEdge);
    image = zlvRendered(box);
    EXPECT_EQ(image.pixelColor(50, 59), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 58), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 57), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(image.pixelColor(50, 0), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(image.pixelColor(0, 30), QColor(0x33, 0x66, 0x99));
    // Its children are laid out above the rule, as in a frame.
    EXPECT_EQ(box.contentsRect(), QRect(0, 0, 100, 58));

    // An outline all round, clear inside.
    box.setFill(Qt::transparent);
    box.setCornerRadius(8);
    box.setBorder(Qt::red, 1);
    image = zlvRendered(box);
    EXPECT_EQ(image.pixelColor(50, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(99, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 30).alpha(), 0);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(box.contentsRect(), QRect(1, 1, 98, 58));
}

TEST(CardBoxTest, ATagIsAsLargeAsItsTextAndPadding) {
    auto *label = new QLabel(u"会员"_s);
    ZlvCardBox *tag = ZlvCardBox::tag(label, Qt::red, 4, QMargins(6, 2, 6, 2));
    tag->adjustSize();
    EXPECT_EQ(label->parentWidget(), tag);
    EXPECT_EQ(tag->width(), label->sizeHint().width() + 12);
    EXPECT_EQ(tag->height(), label->sizeHint().height() + 4);
    EXPECT_EQ(label->geometry().topLeft(), QPoint(6, 2));
    delete tag;
}

} // namespace
