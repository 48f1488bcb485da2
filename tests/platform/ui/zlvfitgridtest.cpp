// The fitted grid's columns follow its width; it is as high as its rows.
#include "platform/ui/zlvfitgrid.h"

#include "platform/ui/zlvdragscroll.h"
#include "tests/support/zlvpointer.h"
#include "tests/support/zlvscrolledcolumn.h"
#include "tests/support/zlvtestwait.h"

#include <QScrollArea>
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
    // Four columns of 175; the builder makes nothing for index 2, which stays an empty place.
    grid.setItems(7, [](int index) { return index == 2 ? nullptr : new QWidget; });
    ASSERT_EQ(grid.count(), 7);
    EXPECT_EQ(grid.itemAt(2), nullptr);
    grid.addItem(new QWidget);
    ASSERT_EQ(grid.count(), 8);
    for (int i = 0; i < grid.count(); ++i) {
        if (i == 2)
            continue;
        ASSERT_NE(grid.itemAt(i), nullptr) << i;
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

// A long grid below a header in a scrolled column, as the home tab holds its sections.
struct ScrolledGrid : ZlvScrolledColumn {
    ZlvFitGrid *grid = new ZlvFitGrid;
    int made = 0;

    explicit ScrolledGrid(int count)
        : ZlvScrolledColumn(730) {
        grid->setSpacing(10, 10);
        grid->setMaxItemWidth(230);
        grid->setItemHeight(150);
        grid->setItems(count, [this](int) {
            ++made;
            return new QWidget;
        });
        column->addWidget(grid);
    }
    // Lines of 160 that lie within the view and one view above and below it, at most.
    [[nodiscard]] int nearLimit() const { return (3 * viewHeight() / 160 + 2) * 4; }
    // The item's place in the view.
    [[nodiscard]] QRect shown(int index) const {
        return grid->itemAt(index)->geometry().translated(grid->pos() + content->pos());
    }
};

TEST(FitGridTest, ALongGridInAScrollAreaMakesOnlyTheRowsNearTheViewAndKeepsItsHeight) {
    const int count = 20000; // 5,000 rows of four
    ScrolledGrid page(count);
    EXPECT_EQ(page.grid->builtCount(), 0); // hidden: nothing made
    page.area.show();
    QCoreApplication::processEvents();

    ASSERT_EQ(page.grid->columnCount(), 4);
    // As high as all its rows: the column scrolls over every one of them.
    EXPECT_EQ(page.grid->height(), 5000 * 160 - 10);
    EXPECT_EQ(page.content->height(), 300 + 5000 * 160 - 10);
    // The view shows rows 0 to 1 below the header; with one more view below, rows 0 to 5.
    EXPECT_EQ(page.grid->builtCount(), 6 * 4);
    ASSERT_NE(page.grid->itemAt(5), nullptr);
    EXPECT_EQ(page.grid->itemAt(5)->geometry(), QRect(185, 160, 175, 150));
    EXPECT_EQ(page.grid->itemAt(6 * 4), nullptr);

    // A small scroll keeps the widgets of rows that stay near.
    QPointer<QWidget> kept = page.grid->itemAt(8);
    QScrollBar *bar = page.area.verticalScrollBar();
    bar->setValue(400);
    EXPECT_EQ(page.grid->itemAt(8), kept.data());
    EXPECT_NE(page.grid->itemAt(35), nullptr); // row 8, the end of a view below it

    // Halfway, the rows there are made and those far above are gone.
    bar->setValue(bar->maximum() / 2);
    const int middleRow = (bar->value() + page.viewHeight() / 2 - 300) / 160;
    ASSERT_NE(page.grid->itemAt(middleRow * 4), nullptr);
    EXPECT_TRUE(page.grid->itemAt(middleRow * 4)->isVisible());
    EXPECT_EQ(page.grid->itemAt(8), nullptr);
    EXPECT_LE(page.grid->builtCount(), page.nearLimit());
    ZLV_WAIT_FOR(kept.isNull(), 2000); // dropped widgets go

    // The last item is reached and shown whole, at the end of the view.
    bar->setValue(bar->maximum());
    const int last = count - 1;
    ASSERT_NE(page.grid->itemAt(last), nullptr);
    const QRect shown = page.shown(last);
    EXPECT_TRUE(page.area.viewport()->rect().contains(shown)) << shown.y();
    EXPECT_EQ(shown.bottom(), page.viewHeight() - 1);
    EXPECT_EQ(page.grid->itemAt(0), nullptr);
    EXPECT_LE(page.grid->builtCount(), page.nearLimit());
    // Not one widget per item on the way down.
    EXPECT_LT(page.made, count / 10);
}

TEST(FitGridTest, RowsFollowADragAndTheWheel) {
    ScrolledGrid page(4000);
    ZlvDragScroll::install(&page.area, Qt::Vertical);
    page.area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.area));
    QScrollBar *bar = page.area.verticalScrollBar();

    // A drag upwards moves the column down the rows.
    for (int i = 0; i < 10; ++i)
        zlv::test::drag(page.area.viewport(), QPoint(0, -500));
    ASSERT_GT(bar->value(), 3000);
    const int dragged = (bar->value() + page.viewHeight() / 2 - 300) / 160;
    ASSERT_NE(page.grid->itemAt(dragged * 4), nullptr);
    EXPECT_TRUE(page.area.viewport()->rect().intersects(page.shown(dragged * 4)));

    // Wheel notches move it on.
    const int before = bar->value();
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(zlv::test::turnWheel(page.area.viewport(), QPoint(0, -120)));
    ASSERT_GT(bar->value(), before);
    const int turned = (bar->value() + page.viewHeight() / 2 - 300) / 160;
    ASSERT_NE(page.grid->itemAt(turned * 4 + 3), nullptr);
    EXPECT_TRUE(page.area.viewport()->rect().intersects(page.shown(turned * 4 + 3)));
    EXPECT_LE(page.grid->builtCount(), page.nearLimit());
}

TEST(FitGridTest, RowsFollowTheGridMovingInItsColumn) {
    // Something above the grid grows: the grid moves down in the column, and the rows in view now
    // are the first ones again.
    ScrolledGrid page(4000);
    page.area.show();
    QCoreApplication::processEvents();
    QScrollBar *bar = page.area.verticalScrollBar();
    bar->setValue(3000);
    ASSERT_EQ(page.grid->itemAt(0), nullptr);
    page.header->setFixedHeight(3000);
    ZLV_WAIT_FOR(page.grid->itemAt(0) != nullptr, 2000);
    EXPECT_TRUE(page.area.viewport()->rect().intersects(page.shown(0)));
}

} // namespace
