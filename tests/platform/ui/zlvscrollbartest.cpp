// The thin scroll bar of the long lists: drawn by itself, placed by the style.
#include "platform/ui/zlvscrollbar.h"
#include "tests/platform/ui/widgetsrendering.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(ZlvScrollBarTest, TheThumbIsDrawnWhereTheStylePlacesItAndDragsLikeAnyScrollBar) {
    ZlvScrollBar bar(Qt::Vertical);
    EXPECT_EQ(bar.sizeHint().width(), ZlvScrollBar::kThickness);
    bar.resize(ZlvScrollBar::kThickness, 400);
    bar.setRange(0, 0);
    EXPECT_TRUE(bar.thumbRect().isEmpty());
    EXPECT_EQ(qAlpha(zlvRendered(bar).pixel(5, 200)), 0) << "nothing to scroll draws nothing";

    bar.setRange(0, 1000);
    bar.setPageStep(400);
    bar.setValue(0);
    const QRect top = bar.thumbRect();
    ASSERT_FALSE(top.isEmpty());
    const QImage shown = zlvRendered(bar);
    EXPECT_GT(qAlpha(shown.pixel(top.center())), 0);
    EXPECT_EQ(qAlpha(shown.pixel(5, 390)), 0) << "the track stays clear";

    bar.setValue(1000);
    EXPECT_GT(bar.thumbRect().top(), top.top());

    // Dragging the thumb scrolls.
    bar.setValue(0);
    const QPoint grab = bar.thumbRect().center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(&bar, grab + QPoint(0, 100));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grab + QPoint(0, 100));
    EXPECT_GT(bar.value(), 0);
}
