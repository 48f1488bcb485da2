// The virtual list keeps widgets only for the entries near the view it is seen through.
#include "platform/ui/zlvvirtuallist.h"

#include "tests/support/zlvtestwait.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QWidget *plainEntry(int) {
    return new QWidget;
}

// A list inside a scrolled column below a header, as pages hold them.
struct Page {
    QScrollArea area;
    QWidget *content = new QWidget;
    ZlvVirtualList *list = new ZlvVirtualList(Qt::Vertical);

    Page() {
        area.setWidgetResizable(true);
        area.setFrameShape(QFrame::NoFrame);
        // The view keeps its whole width; the bar still scrolls it.
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *header = new QWidget;
        header->setFixedHeight(300);
        column->addWidget(header);
        column->addWidget(list);
        area.setWidget(content);
        area.resize(700, 600);
    }
    [[nodiscard]] int viewHeight() const { return area.viewport()->height(); }
};

TEST(VirtualListTest, AHugeGridMakesOnlyTheEntriesNearTheViewAndScrollsToItsEnd) {
    Page page;
    page.list->setMaxItemBreadth(230);
    page.list->setSpacing(0, 3);
    page.list->setItemExtent(170);
    page.list->setItems(100000, plainEntry);
    EXPECT_EQ(page.list->builtCount(), 0); // hidden: nothing made
    page.area.show();
    QCoreApplication::processEvents();

    const int columns = page.list->columns();
    EXPECT_EQ(columns, 4); // 700 / 233, rounded up
    // The content ends with the last line: 25,000 lines of 170 below the header.
    EXPECT_EQ(page.content->height(), 300 + 25000 * 170);
    // The view (600 high, the list from 300) and one view beyond it: lines 0 to 5.
    const int lines = (page.viewHeight() + page.viewHeight() - 300 + 169) / 170;
    EXPECT_EQ(page.list->builtCount(), lines * columns);
    ASSERT_NE(page.list->itemAt(5), nullptr);
    EXPECT_EQ(page.list->itemAt(5)->geometry(), QRect(176, 170, 173, 170));

    // A small scroll keeps the widgets of entries that stay near.
    QPointer<QWidget> kept = page.list->itemAt(8);
    page.area.verticalScrollBar()->setValue(400);
    EXPECT_EQ(page.list->itemAt(8), kept.data());

    QScrollBar *bar = page.area.verticalScrollBar();
    bar->setValue(bar->maximum());
    const int last = 100000 - 1;
    ASSERT_NE(page.list->itemAt(last), nullptr);
    const QRect shown =
        page.list->itemAt(last)->geometry().translated(page.list->pos() + page.content->pos());
    EXPECT_TRUE(page.area.viewport()->rect().contains(shown)) << shown.y();
    EXPECT_EQ(shown.bottom(), page.viewHeight() - 1); // no blank tail after the last line
    EXPECT_EQ(page.list->itemAt(0), nullptr);
    EXPECT_LE(page.list->builtCount(), (2 * page.viewHeight() / 170 + 2) * columns);
    ZLV_WAIT_FOR(kept.isNull(), 2000); // dropped widgets go
}

TEST(VirtualListTest, EntriesOfTheirOwnLengthsArePlacedAndFoundByThem) {
    Page page;
    page.list->setSpacing(10);
    // Lengths 40, 50, 60, 40, 50, 60, ...
    page.list->setExtentRule([](int index, int) { return 40 + 10 * (index % 3); });
    page.list->setCacheExtent(0);
    page.list->setItems(30000, plainEntry);
    page.area.show();
    QCoreApplication::processEvents();

    // Three entries take 150 + 30 of spacing; the last has no spacing after it.
    EXPECT_EQ(page.list->heightForWidth(700), 10000 * 180 - 10);
    EXPECT_EQ(page.list->itemRect(4), QRect(0, 180 + 50, 700, 50));
    // The view shows the list's first 300 pixels: entries 0 .. 5 (the sixth starts at 290).
    EXPECT_EQ(page.list->builtCount(), 6);

    // Scrolled so that entry 3000 (at 180,000) is at the top of the view.
    page.area.verticalScrollBar()->setValue(300 + 180000);
    ASSERT_NE(page.list->itemAt(3000), nullptr);
    EXPECT_EQ(page.list->itemAt(2999), nullptr);
    EXPECT_EQ(page.list->itemAt(3000)->y(), 180000);
}

TEST(VirtualListTest, ReplacingTheEntriesStartsOverAndAnEmptyListTakesOnlyItsMargins) {
    Page page;
    page.list->setContentsMargins(0, 10, 0, 20);
    page.list->setItemExtent(50);
    page.list->setItems(40, plainEntry);
    page.area.show();
    QCoreApplication::processEvents();
    QPointer<QWidget> old = page.list->itemAt(0);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->y(), 10);
    EXPECT_EQ(page.list->heightForWidth(700), 10 + 40 * 50 + 20);

    page.list->setItems(0, plainEntry);
    ZLV_WAIT_FOR(old.isNull(), 2000);
    EXPECT_EQ(page.list->builtCount(), 0);
    EXPECT_EQ(page.list->heightForWidth(700), 30);
}

} // namespace
