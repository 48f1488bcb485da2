// The fitted grid's columns follow its width; it is as high as its rows.
#include "platform/ui/zlvfitgrid.h"

#include "tests/support/zlvtestwait.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <set>

namespace {
TEST(FitGridTest, ColumnCountFollowsTheWidth) {
    // Largest item 230, spacing 10: columns = width / 240 rounded up, at least 1.
    const std::pair<qreal, int> table[] = {{0, 1},   {1, 1},   {240, 1},  {240.5, 2}, {480, 2},
                                           {481, 3}, {720, 3}, {1000, 5}, {-5, 1}};
    for (const auto &[width, columns] : table)
        EXPECT_EQ(ZlvFitGrid::fittedColumns(width, 230, 10), columns) << width;

    ZlvFitGrid grid;
    grid.setSpacing(10, 10);
    grid.setMaxItemWidth(230);
    EXPECT_EQ(grid.columnsForWidth(730), 4);
    EXPECT_DOUBLE_EQ(grid.itemWidthForWidth(730), (730 - 30) / 4.0);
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
    EXPECT_EQ(grid.itemAt(5)->geometry(), QRect(185, 160, 175, 150));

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
    grid.show();
    // Four columns of 175; the builder makes nothing for index 2.
    grid.setItems(7, [](int index) { return index == 2 ? nullptr : new QWidget; });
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
    column->addStretch();
    page.resize(330, 600); // three columns of 103.3: two rows
    page.show();
    column->activate();
    EXPECT_EQ(grid->height(), 110);
    page.resize(220, 600); // two columns: three rows
    column->activate();
    EXPECT_EQ(grid->height(), 170);
}

} // namespace
