// Gradient boxes: colours from the left edge to the right, rounded corners.
#include "platform/ui/zlvgradientbox.h"

#include "tests/platform/ui/widgetsrendering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

TEST(GradientBoxTest, RunsFromTheLeftEdgeToTheRightWithRoundedCorners) {
    ZlvGradientBox box(QColor(0x21, 0x96, 0xF3), QColor(0xF4, 0x43, 0x36), 25);
    box.resize(90, 30);
    const QImage image = zlvRendered(box);
    const QColor left = image.pixelColor(16, 15);
    const QColor right = image.pixelColor(74, 15);
    EXPECT_GT(left.blue(), left.red());
    EXPECT_GT(right.red(), right.blue());
    // Top and bottom of one column are alike: the gradient is horizontal.
    EXPECT_EQ(image.pixelColor(45, 3), image.pixelColor(45, 27));
    // A radius beyond half the height makes a pill: the corner stays clear.
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(image.pixelColor(45, 0).alpha(), 255);

    box.setDirection(ZlvGradientBox::Direction::topToBottom);
    box.setCornerRadius(0);
    const QImage upright = zlvRendered(box);
    EXPECT_EQ(upright.pixelColor(2, 15), upright.pixelColor(88, 15));
    EXPECT_NE(upright.pixelColor(45, 1), upright.pixelColor(45, 28));

    box.setColors(Qt::red, Qt::red);
    const QImage flat = zlvRendered(box);
    EXPECT_EQ(flat.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(flat.pixelColor(89, 29), QColor(Qt::red));
}

} // namespace
