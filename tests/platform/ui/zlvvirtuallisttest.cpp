// The virtual list keeps widgets only for the entries near the view it is seen through.
#include "platform/ui/zlvvirtuallist.h"

#include "platform/ui/zlvhorizontalstrip.h"
#include "tests/support/zlvscrolledcolumn.h"
#include "tests/support/zlvtestwait.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

QWidget *plainEntry(int) {
    return new QWidget;
}

// A list inside a scrolled column below a header, as pages hold them.
struct Page : ZlvScrolledColumn {
    ZlvVirtualList *list = new ZlvVirtualList(Qt::Vertical);

    Page()
        : ZlvScrolledColumn(700) {
        column->addWidget(list);
    }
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

// Lengths 150, 160, 170, 180, 150, ...: 100,000 of them with spacing 6 are 17.1 million pixels,
// past the toolkit's widget limit.
int cycling(int index, int) {
    return 150 + 10 * (index % 4);
}
constexpr int kCyclingSpacing = 6;
constexpr qint64 kCyclingCount = 100000;
qint64 cyclingStart(int index) {
    static constexpr int kBefore[] = {0, 156, 322, 498};
    return qint64(index / 4) * 684 + kBefore[index % 4];
}
constexpr qint64 kCyclingLength = kCyclingCount / 4 * 684 - kCyclingSpacing;

struct MadeRun {
    int first = -1; // the entry at the window's start
    int offset = 0; // how far into it the window starts
};

// The made entries that reach into the window [from, from + view) of the list's axis, in order:
// each whole at its own length and the next one spacing after it, together covering the window.
MadeRun madeRun(const ZlvVirtualList &list, int from, int view) {
    const bool vertical = list.orientation() == Qt::Vertical;
    MadeRun run;
    int previous = -1;
    int previousEnd = 0;
    for (int index = 0; index < list.count(); ++index) {
        const QWidget *item = list.itemAt(index);
        if (!item)
            continue;
        const int start = vertical ? item->y() : item->x();
        const int length = vertical ? item->height() : item->width();
        EXPECT_EQ(length, cycling(index, 0)) << index;
        if (previous >= 0) {
            EXPECT_EQ(index, previous + 1);
            EXPECT_EQ(start, previousEnd + kCyclingSpacing) << index;
        }
        if (start <= from && from < start + length + kCyclingSpacing)
            run = {index, from - start};
        previous = index;
        previousEnd = start + length;
    }
    EXPECT_GE(run.first, 0) << "no entry at the window's start " << from;
    EXPECT_GE(previousEnd, from + view) << "the entries end inside the window";
    return run;
}

// A list past the widget limit, scrolled through: the widget stays under the limit, the first and
// the last entries are reached exactly, and every place in between shows the entries at the same
// proportion of the whole, in order, each whole, with no gap or overlap.
TEST(VirtualListTest, AListPastTheWidgetLimitMapsItsViewOntoAllTheEntries) {
    Page page;
    page.list->setSpacing(kCyclingSpacing);
    page.list->setExtentRule(cycling);
    page.list->setItems(int(kCyclingCount), plainEntry);
    page.area.show();
    QCoreApplication::processEvents();
    ASSERT_GT(kCyclingLength, QWIDGETSIZE_MAX);
    EXPECT_EQ(page.list->height(), ZlvVirtualList::kMaxLength);
    EXPECT_EQ(page.content->height(), 300 + ZlvVirtualList::kMaxLength);
    ASSERT_NE(page.list->itemAt(0), nullptr);
    EXPECT_EQ(page.list->itemAt(0)->geometry(), QRect(0, 0, 700, 150));

    QScrollBar *bar = page.area.verticalScrollBar();
    const int view = page.viewHeight();
    const qint64 kept = ZlvVirtualList::kMaxLength;
    // Just past the header, a third of the way, a pixel on, and a view before the end.
    for (const int start : {1, 2'666'666, 2'666'667, 5'123'457, int(kept) - view - 1}) {
        bar->setValue(300 + start);
        const MadeRun run = madeRun(*page.list, start, view);
        const qint64 shown = cyclingStart(run.first) + run.offset;
        const double wanted = double(start) * double(kCyclingLength - view) / double(kept - view);
        EXPECT_NEAR(double(shown), wanted, 1.0) << start;
        EXPECT_LE(page.list->builtCount(), 3 * view / 150 + 3);
    }

    // A user's small scroll moves on through the entries, never back.
    bar->setValue(300 + 4'000'000);
    const MadeRun before = madeRun(*page.list, 4'000'000, view);
    bar->setValue(300 + 4'000'000 + 40);
    const MadeRun after = madeRun(*page.list, 4'000'000 + 40, view);
    const qint64 moved =
        cyclingStart(after.first) + after.offset - cyclingStart(before.first) - before.offset;
    EXPECT_GT(moved, 40);
    EXPECT_LT(moved, 40 * 3);

    // To the end: the last entry, whole, ends the view.
    bar->setValue(bar->maximum());
    const int last = int(kCyclingCount) - 1;
    ASSERT_NE(page.list->itemAt(last), nullptr);
    const QRect shownLast = page.list->itemAt(last)->geometry().translated(page.list->pos());
    EXPECT_EQ(shownLast.height(), cycling(last, 0));
    EXPECT_EQ(shownLast.bottom() - bar->value(), view - 1);
    madeRun(*page.list, int(kept) - view, view);

    // Brought to an entry far inside: it starts within one ratio's pixels of the view's start.
    for (const int index : {1, 33333, 77777, last - 5}) {
        bar->setValue(page.list->y() + page.list->offsetOf(index));
        const QWidget *item = page.list->itemAt(index);
        ASSERT_NE(item, nullptr) << index;
        const int into = item->y() + page.list->y() - bar->value();
        EXPECT_GE(into, 0) << index;
        EXPECT_LE(into, 3) << index;
    }
    bar->setValue(0);
    ASSERT_NE(page.list->itemAt(0), nullptr);
    EXPECT_EQ(page.list->itemAt(0)->geometry(), QRect(0, 0, 700, 150));
}

// A grid past the limit, as the pages' goods, cards and medals come by the 100,000: two columns of
// entries 200 high are 10 million pixels. Lines stay whole and in order wherever the view is, the
// last line ends the view, and an entry far inside is brought to the view's start.
TEST(VirtualListTest, AGridPastTheWidgetLimitReachesItsLastLine) {
    Page page;
    page.list->setColumns(2);
    page.list->setSpacing(0, 4);
    page.list->setItemExtent(200);
    const int count = 100000;
    page.list->setItems(count, plainEntry);
    page.area.show();
    QCoreApplication::processEvents();
    ASSERT_GT(qint64(count / 2) * 200, qint64(ZlvVirtualList::kMaxLength));
    EXPECT_EQ(page.list->height(), ZlvVirtualList::kMaxLength);
    const int view = page.viewHeight();
    QScrollBar *bar = page.area.verticalScrollBar();

    // Every made entry sits beside its partner, and the lines follow one another 200 apart.
    const auto expectWholeLines = [&](int from) {
        int previous = -1;
        for (int index = 0; index < count; ++index) {
            const QWidget *item = page.list->itemAt(index);
            if (!item)
                continue;
            EXPECT_EQ(item->height(), 200) << index;
            EXPECT_EQ(item->x(), index % 2 == 0 ? 0 : 352) << index;
            if (previous >= 0) {
                EXPECT_EQ(item->y() - page.list->itemAt(previous)->y(), index % 2 == 0 ? 200 : 0) << index;
            }
            previous = index;
        }
        ASSERT_GE(previous, 0) << from;
        EXPECT_GE(page.list->itemAt(previous)->geometry().bottom(), from + view - 1) << from;
        EXPECT_LE(page.list->builtCount(), 2 * (3 * view / 200 + 3)) << from;
    };
    for (const int from : {1, 3'333'333, ZlvVirtualList::kMaxLength - view - 1}) {
        bar->setValue(300 + from);
        expectWholeLines(from);
    }

    bar->setValue(bar->maximum());
    for (const int index : {count - 2, count - 1}) {
        const QWidget *item = page.list->itemAt(index);
        ASSERT_NE(item, nullptr) << index;
        EXPECT_EQ(item->geometry().translated(page.list->pos()).bottom() - bar->value(), view - 1) << index;
    }
    EXPECT_EQ(page.list->itemAt(0), nullptr);

    const int inside = 77777;
    bar->setValue(page.list->y() + page.list->offsetOf(inside));
    const QWidget *item = page.list->itemAt(inside);
    ASSERT_NE(item, nullptr);
    const int into = item->y() + page.list->y() - bar->value();
    EXPECT_GE(into, 0);
    EXPECT_LE(into, 2);
}

// The same sideways, in a strip with padding: swiped to its end it shows its last item whole
// before the padding, and brought to an item it shows it and its neighbours in order.
TEST(VirtualListTest, AStripPastTheWidgetLimitReachesItsLastItem) {
    ZlvHorizontalStrip strip;
    strip.setSpacing(kCyclingSpacing);
    strip.setPadding(10, 20);
    strip.setExtentRule(cycling);
    strip.setItems(int(kCyclingCount), plainEntry);
    strip.resize(900, 120);
    strip.show();
    QCoreApplication::processEvents();
    auto *list = qobject_cast<ZlvVirtualList *>(strip.widget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->width(), ZlvVirtualList::kMaxLength);
    const int view = strip.viewport()->width();

    QScrollBar *bar = strip.horizontalScrollBar();
    bar->setValue(bar->maximum());
    const int last = int(kCyclingCount) - 1;
    ASSERT_NE(strip.itemAt(last), nullptr);
    const QRect shown(strip.itemAt(last)->mapTo(strip.viewport(), QPoint()), strip.itemAt(last)->size());
    EXPECT_EQ(shown, QRect(view - 20 - cycling(last, 0), 0, cycling(last, 0), 120));
    EXPECT_EQ(strip.itemAt(0), nullptr);

    strip.scrollToItem(50001);
    ASSERT_NE(strip.itemAt(50001), nullptr);
    EXPECT_TRUE(strip.viewport()->rect().contains(
        QRect(strip.itemAt(50001)->mapTo(strip.viewport(), QPoint()), strip.itemAt(50001)->size())));
    madeRun(*list, bar->value(), view);
    EXPECT_LE(strip.builtCount(), (view + 2 * strip.cacheExtent()) / 150 + 2);
}

} // namespace
