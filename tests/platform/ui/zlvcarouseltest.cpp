// The paged carousel: page geometry by viewport fraction, lazy pages, drag snapping with
// flicks, resistance at the ends, animated and instant page changes.
#include "platform/ui/zlvcarousel.h"

#include "tests/support/zlvtestwait.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CarouselTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_carousel = std::make_unique<ZlvCarousel>();
        m_carousel->resize(800, 330);
        m_carousel->setViewportFraction(0.5);
        m_carousel->setPages(60, [this](int page) {
            ++m_builds;
            auto *button = new QPushButton(QString::number(page % 3));
            QObject::connect(button, &QPushButton::clicked, [this, page] { m_clicked.push_back(page); });
            return button;
        });
        m_carousel->jumpToPage(12);
        m_carousel->show();
    }

    // A drag with explicit event times, so that its speed is known: `steps` moves over `ms`,
    // then a release `restMs` after the last move.
    void drag(int dx, int ms, int restMs, int steps = 5) {
        const QPoint start(400, 165);
        QWidget *target = m_carousel->childAt(start);
        if (!target)
            target = m_carousel.get();
        // The pressed page moves with the drag; the pointer's screen position is what counts.
        const QPointF origin = m_carousel->mapToGlobal(QPointF(start));
        auto send = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
            const QPointF global = origin + QPointF(x, 0);
            QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
            event.setTimestamp(m_time);
            QApplication::sendEvent(target, &event);
        };
        send(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i) {
            m_time += quint64(ms / steps);
            send(QEvent::MouseMove, dx * i / steps, Qt::NoButton, Qt::LeftButton);
        }
        m_time += quint64(restMs);
        send(QEvent::MouseButtonRelease, dx, Qt::LeftButton, Qt::NoButton);
    }

    void waitSettled() { ZLV_WAIT_FOR(!m_carousel->isMoving(), 10000); }

    std::unique_ptr<ZlvCarousel> m_carousel;
    int m_builds = 0;
    std::vector<int> m_clicked;
    quint64 m_time = 1000;
};

TEST_F(CarouselTest, CentresTheCurrentPageWithItsNeighboursAtTheSides) {
    EXPECT_EQ(m_carousel->currentPage(), 12);
    EXPECT_DOUBLE_EQ(m_carousel->pageWidth(), 400);
    EXPECT_EQ(m_carousel->builtPages(), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(m_carousel->pageWidget(12)->geometry(), QRect(200, 0, 400, 330));
    EXPECT_EQ(m_carousel->pageWidget(11)->geometry(), QRect(-200, 0, 400, 330));
    EXPECT_EQ(m_carousel->pageWidget(13)->geometry(), QRect(600, 0, 400, 330));

    // Narrower than a page: the page overflows on both sides and is the only one in view.
    m_carousel->setViewportFraction(1.5);
    EXPECT_EQ(m_carousel->currentPage(), 12);
    EXPECT_EQ(m_carousel->pageWidget(12)->geometry(), QRect(-200, 0, 1200, 330));
    EXPECT_FALSE(m_carousel->pageWidget(11) && m_carousel->pageWidget(11)->isVisible());
}

TEST_F(CarouselTest, SnapsToTheNearestPageOrFlicksOnToTheNext) {
    QSignalSpy changed(m_carousel.get(), &ZlvCarousel::currentPageChanged);
    QSignalSpy settled(m_carousel.get(), &ZlvCarousel::settled);

    drag(-120, 300, 300); // slow, under half a page: back to 12
    waitSettled();
    EXPECT_EQ(m_carousel->currentPage(), 12);
    EXPECT_DOUBLE_EQ(m_carousel->position(), 12);
    EXPECT_TRUE(changed.isEmpty());
    ASSERT_EQ(settled.size(), 1);
    EXPECT_EQ(settled.last().at(0).toInt(), 12);

    drag(-120, 60, 0); // the same distance, quickly: on to 13
    waitSettled();
    EXPECT_EQ(m_carousel->currentPage(), 13);
    EXPECT_DOUBLE_EQ(m_carousel->position(), 13);

    drag(260, 400, 300); // slow, over half a page to the right: 12
    waitSettled();
    EXPECT_EQ(m_carousel->currentPage(), 12);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.last().at(0).toInt(), 12);
    EXPECT_TRUE(m_clicked.empty()); // a drag is no click
}

TEST_F(CarouselTest, ResistsAndBouncesBackAtTheEnds) {
    m_carousel->jumpToPage(0);
    drag(600, 600, 300, 6);
    EXPECT_GE(m_carousel->position(), -0.4);
    EXPECT_LT(m_carousel->position(), 0);
    waitSettled();
    EXPECT_EQ(m_carousel->currentPage(), 0);
    EXPECT_DOUBLE_EQ(m_carousel->position(), 0);

    m_carousel->jumpToPage(100);
    EXPECT_EQ(m_carousel->currentPage(), 59);
    drag(-600, 60, 0);
    waitSettled();
    EXPECT_EQ(m_carousel->currentPage(), 59);
}

TEST_F(CarouselTest, AClickWithoutADragReachesThePage) {
    QTest::mouseClick(m_carousel->pageWidget(12), Qt::LeftButton);
    EXPECT_EQ(m_clicked, std::vector<int>{12});
}

TEST_F(CarouselTest, AnimatesOrJumpsToAPageAndBuildsOnlyWhatItShows) {
    QSignalSpy changed(m_carousel.get(), &ZlvCarousel::currentPageChanged);
    QSignalSpy settled(m_carousel.get(), &ZlvCarousel::settled);
    m_carousel->animateToPage(20, 200);
    EXPECT_TRUE(m_carousel->isMoving());
    ASSERT_TRUE(settled.wait(5000));
    EXPECT_EQ(settled.last().at(0).toInt(), 20);
    EXPECT_EQ(m_carousel->currentPage(), 20);
    EXPECT_EQ(changed.last().at(0).toInt(), 20);
    // Pages passed on the way are dropped again; far fewer than 60 were ever built.
    EXPECT_LE(m_carousel->builtPages().size(), 8u);
    EXPECT_LT(m_builds, 20);

    const int before = m_builds;
    m_carousel->rebuildPages();
    EXPECT_EQ(m_builds, before + 3);

    m_carousel->setPages(3, [](int) { return new QWidget; });
    EXPECT_EQ(m_carousel->currentPage(), 2);
    m_carousel->setPages(0, {});
    EXPECT_EQ(m_carousel->currentPage(), 0);
    m_carousel->jumpToPage(5);
    EXPECT_EQ(m_carousel->currentPage(), 0);
}

} // namespace
