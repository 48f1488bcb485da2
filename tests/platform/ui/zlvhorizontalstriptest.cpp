// The horizontal strip builds its items lazily and follows its view height.
#include "platform/ui/zlvhorizontalstrip.h"

#include "tests/support/zlvtestwait.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <set>

namespace {

struct StripProbe {
    std::set<int> built;
    ZlvHorizontalStrip::Builder builder() {
        return [this](int index) {
            built.insert(index);
            return new QWidget;
        };
    }
};

TEST(HorizontalStripTest, BuildsOnlyTheItemsNearTheView) {
    ZlvHorizontalStrip strip;
    strip.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip.resize(350, 315);
    strip.setItemExtent(100);
    strip.setSpacing(10);
    strip.setCacheExtent(0);
    StripProbe probe;
    strip.setItems(100, probe.builder());
    EXPECT_EQ(strip.builtCount(), 0);
    strip.show();
    // Items start at 0, 110, 220, 330 ...: four of them reach into 350 pixels.
    EXPECT_EQ(probe.built, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(strip.builtCount(), 4);
    EXPECT_EQ(strip.itemAt(4), nullptr);
    ASSERT_NE(strip.itemAt(2), nullptr);
    EXPECT_EQ(strip.itemAt(2)->geometry(), QRect(220, 0, 100, strip.viewport()->height()));

    QPointer<QWidget> first = strip.itemAt(0);
    QPointer<QWidget> kept = strip.itemAt(3);
    strip.horizontalScrollBar()->setValue(330);  // items 3 .. 6 in view
    EXPECT_EQ(strip.itemAt(3), kept.data());     // an item that stays keeps its widget
    strip.horizontalScrollBar()->setValue(1100); // items 10 .. 13 in view
    EXPECT_EQ(probe.built, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13}));
    EXPECT_EQ(strip.itemAt(99), nullptr);
    // Items that left the view are dropped.
    EXPECT_EQ(strip.itemAt(0), nullptr);
    ZLV_WAIT_FOR(first.isNull() && kept.isNull(), 2000);

    strip.setCacheExtent(120); // one more item on each side
    EXPECT_TRUE(probe.built.count(9) && probe.built.count(14));
    EXPECT_EQ(strip.builtCount(), 6);
    EXPECT_EQ(strip.widget()->width(), 100 * 100 + 99 * 10);
}

TEST(HorizontalStripTest, ReplacingTheItemsStartsOverAndHandlesNone) {
    ZlvHorizontalStrip strip;
    strip.resize(300, 200);
    strip.setItemExtent(180);
    strip.setPadding(13, 13);
    StripProbe first;
    strip.setItems(5, first.builder());
    strip.show();
    QPointer<QWidget> old = strip.itemAt(0);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->x(), 13);

    strip.setItems(0, first.builder());
    ZLV_WAIT_FOR(old.isNull(), 2000);
    EXPECT_EQ(strip.count(), 0);
    EXPECT_EQ(strip.builtCount(), 0);

    StripProbe second;
    strip.setItems(3, second.builder());
    EXPECT_EQ(second.built, (std::set<int>{0, 1, 2}));
}

TEST(HorizontalStripTest, ItemsFollowTheViewHeightAsTheScrollBarComesAndGoes) {
    ZlvHorizontalStrip strip;
    strip.resize(300, 200);
    strip.setItemExtent(100);
    strip.show();
    const QScrollBar *bar = strip.horizontalScrollBar();
    {
        // By default no bar shows, however many items there are: items keep the whole height.
        StripProbe many;
        strip.setItems(10, many.builder());
        QCoreApplication::processEvents();
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(strip.viewport()->height(), 200);
        EXPECT_GT(bar->maximum(), 0); // still scrolls
    }
    strip.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    StripProbe many;
    strip.setItems(10, many.builder());
    ZLV_WAIT_FOR(bar->isVisible(), 2000);
    EXPECT_EQ(strip.viewport()->height(), 200 - bar->height());
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(strip.itemAt(i), nullptr) << i;
        EXPECT_EQ(strip.itemAt(i)->height(), strip.viewport()->height()) << i;
    }
    EXPECT_EQ(strip.widget()->height(), strip.viewport()->height());

    StripProbe one;
    strip.setItems(1, one.builder());
    ZLV_WAIT_FOR(!bar->isVisible(), 2000);
    EXPECT_EQ(strip.viewport()->height(), 200);
    ASSERT_NE(strip.itemAt(0), nullptr);
    EXPECT_EQ(strip.itemAt(0)->height(), 200);
    EXPECT_EQ(strip.widget()->height(), 200);
}

} // namespace
