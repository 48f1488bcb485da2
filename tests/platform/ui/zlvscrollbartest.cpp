// The thin scroll bar of the long lists: drawn by itself, placed by the style.
#include "platform/ui/zlvscrollbar.h"
#include "tests/platform/ui/widgetsrendering.h"
#include "tests/support/zlvtestwait.h"

#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

// Checks the thin scroll bar alone and laid over a scroll area. Alone, it paints only its thumb,
// and nothing when the range is empty. Laid over an area, it appears once there is something to
// scroll, keeps to the right edge without narrowing the viewport, and shares its value with the
// area's own bar both ways.
TEST(ZlvScrollBarTest, TheThumbIsDrawnWhereTheStylePlacesItAndDragsLikeAnyScrollBar) {
    ZlvScrollBar bar(Qt::Vertical);
    EXPECT_EQ(bar.sizeHint().width(), ZlvScrollBar::kThickness);
    bar.resize(ZlvScrollBar::kThickness, 400);
    bar.setRange(0, 0);
    EXPECT_TRUE(bar.thumbRect().isEmpty());
    EXPECT_EQ(qAlpha(zlvRendered(bar).pixel(5, 200)), 0) << "nothing to scroll draws nothing";

    bar.setRange(0, 1000);
    // Page 400 over a range of 1000 stands for a 1400 long list, so at value 0 the thumb leaves
    // the lower track free for the sample at y 390.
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
    // Grabbed at its centre, so the press lands on the thumb and not on the track.
    const QPoint grab = bar.thumbRect().center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(&bar, grab + QPoint(0, 100));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grab + QPoint(0, 100));
    EXPECT_GT(bar.value(), 0);
}

TEST(ZlvScrollBarTest, LaidOverAListItFollowsTheListAndLeavesItItsWholeWidth) {
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    // 100 high in a 400 high area, so there is nothing to scroll yet.
    content->resize(300, 100);
    area.setWidget(content);
    area.resize(300, 400);
    ZlvScrollBar *bar = ZlvScrollBar::overlay(&area);
    area.show();
    EXPECT_FALSE(bar->isVisible()) << "nothing to scroll";
    EXPECT_EQ(area.viewport()->width(), 300);

    content->resize(300, 2000);
    // The bar may appear only after events are handled, so the test waits before reading its
    // geometry.
    ZLV_WAIT_FOR(bar->isVisible(), 2000);
    EXPECT_EQ(area.viewport()->width(), 300) << "the list keeps its width";
    EXPECT_EQ(bar->geometry(), QRect(300 - ZlvScrollBar::kThickness, 0, ZlvScrollBar::kThickness, 400));
    EXPECT_EQ(bar->maximum(), area.verticalScrollBar()->maximum());
    area.verticalScrollBar()->setValue(500);
    EXPECT_EQ(bar->value(), 500);
    // The range is now 2000 - 400 = 1600, so neither 500 nor 1200 is clamped.
    bar->setValue(1200);
    EXPECT_EQ(area.verticalScrollBar()->value(), 1200);

    area.resize(200, 300);
    ZLV_WAIT_FOR(bar->geometry() == QRect(200 - ZlvScrollBar::kThickness, 0, ZlvScrollBar::kThickness, 300),
                 2000);
}
