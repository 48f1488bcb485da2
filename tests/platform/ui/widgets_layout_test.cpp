// The horizontal strip builds items lazily; the fitted grid's columns follow its width.
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvhorizontalstrip.h"

#include "tests/support/zlvtestwait.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <set>

namespace {

// Remembers each index a strip asks it to build. The set only grows, so indices from earlier
// scroll positions stay in it, and an index built twice shows up once; the tests read builtCount()
// for the number of items.
struct StripProbe {
    std::set<int> built;
    // The returned lambda points back at this probe, so the probe must stay alive and in place
    // while a strip may still call it.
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
    // Without a margin around the view, only items that reach into the 350 pixels count.
    strip.setCacheExtent(0);
    StripProbe probe;
    strip.setItems(100, probe.builder());
    // Setting the items builds none of them while the strip is hidden.
    EXPECT_EQ(strip.builtCount(), 0);
    strip.show();
    // Items start at 0, 110, 220, 330 ...: four of them reach into 350 pixels.
    EXPECT_EQ(probe.built, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(strip.builtCount(), 4);
    EXPECT_EQ(strip.itemAt(4), nullptr);
    ASSERT_NE(strip.itemAt(2), nullptr);
    EXPECT_EQ(strip.itemAt(2)->geometry(), QRect(220, 0, 100, strip.viewport()->height()));

    // The view now spans 1100 to 1450: item 9 ends at 1090, item 13 starts at 1430 and item 14 at
    // 1540.
    strip.horizontalScrollBar()->setValue(1100); // items 10 .. 13 in view
    EXPECT_EQ(probe.built, (std::set<int>{0, 1, 2, 3, 10, 11, 12, 13}));
    EXPECT_EQ(strip.itemAt(99), nullptr);

    // The range grows to 980 to 1570, which takes in item 9 (990 to 1090) and item 14 (from 1540),
    // while item 8 ends right at 980.
    strip.setCacheExtent(120); // one more item on each side
    EXPECT_TRUE(probe.built.count(9) && probe.built.count(14));
    // 4 + 4 + 2: items scrolled out of view stay built.
    EXPECT_EQ(strip.builtCount(), 10);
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
    // QPointer turns null once the widget is deleted. It is checked without running the event
    // loop, so setItems() has to delete the old items before it returns.
    QPointer<QWidget> old = strip.itemAt(0);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->x(), 13);

    strip.setItems(0, first.builder());
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(strip.count(), 0);
    EXPECT_EQ(strip.builtCount(), 0);

    StripProbe second;
    strip.setItems(3, second.builder());
    // The third item starts at 13 + 2 * 180 = 373 or later, beyond the 300 pixel view, so it is
    // the default cache extent that gets it built.
    EXPECT_EQ(second.built, (std::set<int>{0, 1, 2}));
}

TEST(HorizontalStripTest, ItemsFollowTheViewHeightAsTheScrollBarComesAndGoes) {
    ZlvHorizontalStrip strip;
    strip.resize(300, 200);
    strip.setItemExtent(100);
    strip.show();
    const QScrollBar *bar = strip.horizontalScrollBar();

    StripProbe many;
    // Ten items of 100 overflow the 300 pixel width, so the bar appears and takes its height from
    // the viewport; items must shrink with it.
    strip.setItems(10, many.builder());
    ZLV_WAIT_FOR(bar->isVisible(), 2000);
    EXPECT_EQ(strip.viewport()->height(), 200 - bar->height());
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(strip.itemAt(i), nullptr) << i;
        EXPECT_EQ(strip.itemAt(i)->height(), strip.viewport()->height()) << i;
    }
    EXPECT_EQ(strip.widget()->height(), strip.viewport()->height());

    StripProbe one;
    // A single item fits, so the bar goes and the item must grow back to the full 200.
    strip.setItems(1, one.builder());
    ZLV_WAIT_FOR(!bar->isVisible(), 2000);
    EXPECT_EQ(strip.viewport()->height(), 200);
    ASSERT_NE(strip.itemAt(0), nullptr);
    EXPECT_EQ(strip.itemAt(0)->height(), 200);
    EXPECT_EQ(strip.widget()->height(), 200);
}

TEST(FitGridTest, ColumnCountFollowsTheWidth) {
    // Largest item 230, spacing 10: columns = width / 240 rounded up, at least 1.
    const std::pair<qreal, int> table[] = {{0, 1},   {1, 1},   {240, 1},  {240.5, 2}, {480, 2},
                                           {481, 3}, {720, 3}, {1000, 5}, {-5, 1}};
    // For example 240.5 / 240 is just over 1 and gives 2 columns, while 0 and -5 are raised to 1.
    for (const auto &[width, columns] : table)
        EXPECT_EQ(ZlvFitGrid::fittedColumns(width, 230, 10), columns) << width;

    ZlvFitGrid grid;
    grid.setSpacing(10, 10);
    grid.setMaxItemWidth(230);
    // 730 / 240 = 3.04, so 4 columns; three gaps leave 700 pixels, 175 for each.
    EXPECT_EQ(grid.columnsForWidth(730), 4);
    EXPECT_DOUBLE_EQ(grid.itemWidthForWidth(730), (730 - 30) / 4.0);
    // A fixed column count overrides the width, even one too narrow for it.
    grid.setColumnCount(3);
    EXPECT_EQ(grid.columnsForWidth(2000), 3);
    EXPECT_EQ(grid.columnsForWidth(10), 3);
}

TEST(FitGridTest, PlacesItemsInRowsAndIsAsHighAsThem) {
    ZlvFitGrid grid;
    grid.setSpacing(10, 10);
    grid.setMaxItemWidth(230);
    grid.setItemHeight(150);
    grid.setItems(7, [](int) { return new QWidget; });
    grid.resize(730, grid.heightForWidth(730));
    grid.show();
    // Four columns of 175: two rows.
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.heightForWidth(730), 2 * 150 + 10);
    EXPECT_EQ(grid.itemAt(0)->geometry(), QRect(0, 0, 175, 150));
    // Item 5 is in the second row, second column: x = 175 + 10, y = 150 + 10.
    EXPECT_EQ(grid.itemAt(5)->geometry(), QRect(185, 160, 175, 150));

    // The ratio takes over from the fixed height of 150. Two rows make 2 * 87.5 + 10 = 185, and
    // the second starts at 97.5, rounded to 98.
    grid.setAspectRatio(2.0); // 175 wide -> 87.5 high
    EXPECT_EQ(grid.heightForWidth(730), 185);
    EXPECT_EQ(grid.itemAt(4)->geometry().top(), 98);

    grid.setItems(0, {});
    EXPECT_EQ(grid.heightForWidth(730), 0);
}

TEST(FitGridTest, PlacesItemsGivenToAGridAlreadyInView) {
    ZlvFitGrid grid;
    grid.setSpacing(10, 10);
    grid.setMaxItemWidth(230);
    grid.setItemHeight(150);
    grid.resize(730, 400);
    // Qt does not show children added to a visible parent by itself, so the grid must both place
    // and show what it is given from here on.
    grid.show();
    // Four columns of 175; the builder makes nothing for index 2.
    grid.setItems(7, [](int index) { return index == 2 ? nullptr : new QWidget; });
    // The null item is skipped and leaves no gap: later items move up one place.
    ASSERT_EQ(grid.count(), 6);
    grid.addItem(new QWidget);
    ASSERT_EQ(grid.count(), 7);
    for (int i = 0; i < grid.count(); ++i) {
        EXPECT_EQ(grid.itemAt(i)->geometry(), QRect((i % 4) * 185, (i / 4) * 160, 175, 150)) << i;
        EXPECT_TRUE(grid.itemAt(i)->isVisible()) << i;
    }
}

TEST(FitGridTest, TakesTheHeightOfItsRowsInAColumn) {
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    column->setContentsMargins(0, 0, 0, 0);
    auto *grid = new ZlvFitGrid;
    grid->setSpacing(10, 10);
    grid->setMaxItemWidth(100);
    grid->setItemHeight(50);
    grid->setItems(6, [](int) { return new QWidget; });
    column->addWidget(grid);
    // The stretch takes the spare height, so the grid gets only what its rows need.
    column->addStretch();
    page.resize(330, 600); // three columns of 103.3: two rows
    page.show();
    // Runs the layout now instead of waiting for a layout event.
    column->activate();
    EXPECT_EQ(grid->height(), 110);
    page.resize(220, 600); // two columns: three rows
    column->activate();
    EXPECT_EQ(grid->height(), 170);
}

} // namespace
