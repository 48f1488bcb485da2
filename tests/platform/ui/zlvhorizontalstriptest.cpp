// The horizontal strip builds its items lazily, follows its view height and moves under a plain
// mouse: the vertical wheel turns it sideways, a drag moves it and taps nothing.
#include "platform/ui/zlvhorizontalstrip.h"

#include "platform/ui/zlvtap.h"
#include "tests/support/zlvpointer.h"
#include "tests/support/zlvtestwait.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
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

// A cell that counts its taps.
class TapCell final : public QWidget {
public:
    int taps = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override { m_tap.press(event); }
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (m_tap.release(event, rect()))
            ++taps;
    }

private:
    ZlvTap m_tap;
};

// A page that scrolls down, with a strip of 40 cells near its top: even cells tap widgets, odd
// ones buttons.
struct StripOnAPage {
    QScrollArea page;
    ZlvHorizontalStrip *strip = nullptr;
    std::vector<QPointer<TapCell>> cells = std::vector<QPointer<TapCell>>(40);
    std::vector<QPointer<QPushButton>> buttons = std::vector<QPointer<QPushButton>>(40);
    int clicks = 0;

    StripOnAPage() {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *above = new QWidget(content);
        above->setFixedHeight(100);
        column->addWidget(above);
        strip = new ZlvHorizontalStrip(content);
        strip->setFixedHeight(60);
        strip->setItemExtent(60);
        strip->setSpacing(4);
        strip->setItems(40, [this](int index) -> QWidget * {
            if (index % 2 == 1) {
                auto *button = new QPushButton(QString::number(index));
                QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
                buttons[std::size_t(index)] = button;
                return button;
            }
            auto *cell = new TapCell;
            cells[std::size_t(index)] = cell;
            return cell;
        });
        column->addWidget(strip);
        auto *below = new QWidget(content);
        below->setFixedHeight(1000);
        column->addWidget(below);
        page.setWidget(content);
        page.setWidgetResizable(true);
        page.resize(400, 300);
        page.show();
    }
    [[nodiscard]] int sideways() const { return strip->horizontalScrollBar()->value(); }
    [[nodiscard]] int down() const { return page.verticalScrollBar()->value(); }
};

TEST(HorizontalStripTest, TheVerticalWheelTurnsItSidewaysToItsEndAndThenThePageMoves) {
    StripOnAPage test;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&test.page));
    const QScrollBar *bar = test.strip->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    struct Turn {
        const char *name;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
    };
    const Turn turns[] = {{"a notch down", {0, -120}, Qt::NoModifier},
                          {"shift and a notch down", {0, -120}, Qt::ShiftModifier},
                          {"a tilt to the right", {-120, 0}, Qt::NoModifier}};
    for (const Turn &turn : turns) {
        SCOPED_TRACE(turn.name);
        test.strip->horizontalScrollBar()->setValue(0);
        test.page.verticalScrollBar()->setValue(0);
        EXPECT_TRUE(zlv::test::turnWheel(test.strip, turn.angle, QPoint(-1, -1), turn.modifiers));
        EXPECT_GT(test.sideways(), 0);
        EXPECT_EQ(test.down(), 0);
    }

    // Down to the strip's last cell; the page stays where it is.
    test.strip->horizontalScrollBar()->setValue(0);
    for (int guard = 0; guard < 200 && test.sideways() < bar->maximum(); ++guard)
        zlv::test::turnWheel(test.strip, QPoint(0, -120));
    EXPECT_EQ(test.sideways(), bar->maximum());
    EXPECT_EQ(test.down(), 0);
    ASSERT_NE(test.strip->itemAt(39), nullptr);
    EXPECT_TRUE(test.strip->viewport()->rect().contains(
        test.strip->itemAt(39)->geometry().translated(test.strip->widget()->pos())));
    // At its end the wheel goes on to the page; turned back up, the strip moves again.
    zlv::test::turnWheel(test.strip, QPoint(0, -120));
    EXPECT_GT(test.down(), 0);
    const int pageAt = test.down();
    zlv::test::turnWheel(test.strip, QPoint(0, 120));
    EXPECT_LT(test.sideways(), bar->maximum());
    EXPECT_EQ(test.down(), pageAt);
}

TEST(HorizontalStripTest, ADragMovesItAndTapsNothingWhileAClickStillTaps) {
    StripOnAPage test;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&test.page));
    // A click, and a press that wobbles less than a drag, each tap once.
    zlv::test::click(test.cells[2]);
    EXPECT_EQ(test.cells[2]->taps, 1);
    zlv::test::drag(test.cells[2], QPoint(3, 1), 2);
    EXPECT_EQ(test.cells[2]->taps, 2);
    zlv::test::click(test.buttons[3]);
    EXPECT_EQ(test.clicks, 1);

    // Dragged a little, less than a cell: the strip follows the pointer and the cell is not tapped.
    zlv::test::drag(test.cells[2], QPoint(-20, 0), 4);
    EXPECT_EQ(test.sideways(), 20);
    EXPECT_EQ(test.cells[2]->taps, 2);
    // From a button: no click, and the button is not left down.
    QPushButton *button = test.buttons[5];
    ASSERT_TRUE(button);
    zlv::test::drag(button, QPoint(-20, 0), 4);
    EXPECT_EQ(test.sideways(), 40);
    EXPECT_EQ(test.clicks, 1);
    EXPECT_FALSE(button->isDown());
    // Further, by 160.
    zlv::test::drag(test.cells[2], QPoint(-160, 0));
    EXPECT_EQ(test.sideways(), 200);
    EXPECT_EQ(test.down(), 0);
    // Dragged right past the start, it stops there.
    ASSERT_TRUE(test.cells[4]);
    zlv::test::drag(test.cells[4], QPoint(250, 0));
    EXPECT_EQ(test.sideways(), 0);
    EXPECT_EQ(test.cells[4]->taps, 0);
    EXPECT_EQ(test.cells[2]->taps, 2);
}

} // namespace
