/*
 * Tests the progress bar on a plain widget, without the player's controls around it, and then the
 * centre button and the play/pause symbol. bar() ties a bar to a fake video and counts its drag
 * callbacks, drag() sends the mouse events, and the tests read the position and the calls that
 * arrive at the video. With 400 pixels for a video of 10 min, one pixel stands for 1.5 s, and the
 * expected positions follow from that.
 */
#include "tests/video/player/playertestfixture.h"
#include "video/pages/widget/player/animatedplaypause.h"
#include "video/pages/widget/player/centerplaybutton.h"
#include "video/pages/widget/player/materialvideoprogressbar.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class ProgressBarTest : public PlayerTest {
protected:
    // A bar 400 wide on its own window.
    MaterialVideoProgressBar *bar(ZlvFakePhoneVideoController *video) {
        m_host = std::make_unique<QWidget>();
        m_host->resize(400, 20);
        auto *b = new MaterialVideoProgressBar(
            video, PavrikProgressColors(Qt::cyan, Qt::gray, Qt::cyan, Qt::darkGray), m_host.get());
        b->setGeometry(0, 0, 400, 20);
        b->onDragStart = [this] { ++m_dragStarts; };
        b->onDragEnd = [this] { ++m_dragEnds; };
        m_host->show();
        settle();
        return b;
    }
    // Press at `from`, move through `to` in steps, release there.
    static void drag(QWidget *w, int from, std::initializer_list<int> to) {
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(from, 10));
        int last = from;
        for (const int x : to) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), w->mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(w, &move);
            last = x;
        }
        // The release comes where the last move ended, so it brings no new position of its own.
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(last, 10));
        settle();
    }

    std::unique_ptr<QWidget> m_host;
    int m_dragStarts = 0;
    int m_dragEnds = 0;
};

TEST_F(ProgressBarTest, ATapSeeksToItsShareOfTheDuration) {
    ZlvFakePhoneVideoController *video = newVideo(10min);
    MaterialVideoProgressBar *b = bar(video);
    // 300 of 400 pixels is three quarters, and three quarters of 10 min is 7 min 30 s.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_EQ(video->value().position, 7min + 30s);
}

TEST_F(ProgressBarTest, TheBarIsTwoHighWithAShadowedHandleOfRadiusFour) {
    ZlvFakePhoneVideoController *video = newVideo(10min);
    video->seekTo(7min + 30s);
    // The parent is declared before the bar, so the bar is destroyed first and leaves its parent.
    // The other way round the parent would delete an object that lives on the stack.
    QWidget host;
    MaterialVideoProgressBar b(video, PavrikProgressColors(Qt::red, Qt::yellow, Qt::blue, Qt::green), &host);
    b.setGeometry(0, 0, 400, 20);
    QImage image(b.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // With DrawChildren alone the widget's background is not painted, so the white fill stays
    // wherever the bar itself draws nothing.
    b.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Each colour channel may be off by up to 24, which allows for blended edges while the colours
    // compared here stay distinct.
    const auto is = [&image](int x, int y, QColor expected) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - expected.red()) <= 24 && std::abs(c.green() - expected.green()) <= 24 &&
               std::abs(c.blue() - expected.blue()) <= 24;
    };
    // The bar: rows 9 and 10 of 20, played to 300 of 400.
    for (const auto &[x, colour] : {std::pair{100, QColor(Qt::red)}, std::pair{360, QColor(Qt::green)}}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(is(x, 8, Qt::white));
        EXPECT_TRUE(is(x, 9, colour));
        EXPECT_TRUE(is(x, 10, colour));
        EXPECT_TRUE(is(x, 11, Qt::white));
    }
    // The handle, centred on the bar at 300, is solid to 4 around its centre; its shadow darkens
    // the ground just below it and fades out further off.
    for (const QPoint inside : {QPoint(300, 7), QPoint(300, 12), QPoint(297, 10), QPoint(302, 10)})
        EXPECT_TRUE(is(inside.x(), inside.y(), Qt::blue)) << inside.x() << ',' << inside.y();
    for (const QPoint outside : {QPoint(300, 14), QPoint(294, 10), QPoint(305, 10)})
        EXPECT_FALSE(is(outside.x(), outside.y(), Qt::blue)) << outside.x() << ',' << outside.y();
    EXPECT_LT(qGray(image.pixel(300, 14)), 235);
    EXPECT_TRUE(is(300, 2, Qt::white));
    EXPECT_TRUE(is(300, 18, Qt::white));
}

// The expected seeks are in microseconds at 1.5 s a pixel: 150 gives 225 s, 100 gives 150 s and
// -50 gives -75 s. The bar passes the negative target on as it is, and the position still ends at
// zero.
TEST_F(ProgressBarTest, DragsPauseSeekEveryMoveAndResume) {
    ZlvFakePhoneVideoController *video = newVideo(10min);
    MaterialVideoProgressBar *b = bar(video);
    video->play();
    // This drops the play() just made, so the first recorded call is the pause at the start of the
    // drag.
    video->clearCalls();
    // Off the left end: zero.
    drag(b, 200, {150, 100, -50});
    EXPECT_EQ(video->value().position, 0us);
    EXPECT_TRUE(video->value().isPlaying);
    EXPECT_EQ(video->calls().first(), u"pause"_s);
    EXPECT_EQ(video->calls().last(), u"play"_s);
    // Every move seeks; the player keeps the target within the video.
    EXPECT_EQ(video->calls().mid(1, 3),
              (QStringList{u"seekTo 225000000"_s, u"seekTo 150000000"_s, u"seekTo -75000000"_s}));
    EXPECT_EQ(m_dragStarts, 1);
    EXPECT_EQ(m_dragEnds, 1);
    // Off the right end: the end (paused, or playing on would start it over).
    video->pause();
    // 900 pixels would be 1350 s, beyond the 600 s of the video, and the position ends at 10 min.
    drag(b, 200, {300, 900});
    EXPECT_EQ(video->value().position, 10min);

    // A paused video stays paused.
    drag(b, 100, {200});
    // The drag plays the video again just when it was playing before. Here it was paused, so the
    // seek to 200 pixels, 5 min, is the one change.
    EXPECT_FALSE(video->value().isPlaying);
    EXPECT_EQ(video->value().position, 5min);
}

TEST_F(ProgressBarTest, AVideoNotYetInitialisedNeitherSeeksNorPauses) {
    ZlvFakePhoneVideoController *video = newVideo(10min, false);
    MaterialVideoProgressBar *b = bar(video);
    video->clearCalls();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(300, 10));
    drag(b, 100, {200, 300});
    EXPECT_TRUE(video->calls().isEmpty());
    EXPECT_EQ(m_dragStarts, 0);
    // The end comes from the drag, while the click reports none. No start came before it, so a
    // listener has to accept an end without a start.
    EXPECT_EQ(m_dragEnds, 1);
}

TEST_F(ProgressBarTest, OnAndroidDragsWhileBufferingDoNotSeekButStillResume) {
    ZlvFakePhoneVideoController *video = newVideo(10min);
    MaterialVideoProgressBar *b = bar(video);
    video->play();
    video->setBuffering(true);
    video->clearCalls();
    drag(b, 100, {200, 300});
    EXPECT_EQ(video->calls(), (QStringList{u"pause"_s, u"play"_s}));

    // Elsewhere buffering does not stop the seeks.
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::ios);
    video->clearCalls();
    // The same bar now behaves differently, so the platform is read during the drag and not when
    // the bar is made. 200 pixels are 300 s, or 300000000 us.
    drag(b, 100, {200});
    EXPECT_TRUE(video->calls().contains(u"seekTo 300000000"_s));
}

// playedWidth() is static and takes a value, so no video or bar is needed. 5 of 10 min fills half
// of 400, 12 of 10 min is held at 400, and a zero duration gives 0 instead of a division by zero.
TEST_F(ProgressBarTest, PlayedWidthStaysOnTheBar) {
    ZlvPhoneVideoValue value;
    value.isInitialized = true;
    struct Case {
        Time position;
        Time duration;
        double width;
    };
    const Case cases[] = {
        {5min, 10min, 200}, {12min, 10min, 400}, {0us, 10min, 0}, {5s, 0us, 0}, // no length: nothing played
    };
    for (const Case &c : cases) {
        value.position = c.position;
        value.duration = c.duration;
        EXPECT_EQ(VideoProgressBar::playedWidth(value, 400), c.width) << c.position.count();
    }
}

TEST_F(ProgressBarTest, CenterButtonAndPlayPauseSymbol) {
    QWidget host;
    auto *button = new CenterPlayButton(QColor(0, 0, 0, 0x8A), Qt::white, &host);
    button->setState({true, true, true});
    EXPECT_TRUE(button->showsReplay());
    EXPECT_FALSE(button->playPause()->isVisibleTo(button));
    button->setState({true, false, false});
    EXPECT_FALSE(button->showsReplay());
    EXPECT_TRUE(button->isShown());

    // A new symbol starts at its state; a change animates over 400 ms.
    AnimatedPlayPause playing(true);
    // 1.0 stands for the playing state and 0.0 for the paused one, so setPlaying(false) has to run
    // the progress down.
    EXPECT_EQ(playing.progress(), 1.0);
    EXPECT_FALSE(playing.isAnimating());
    playing.setPlaying(false);
    EXPECT_TRUE(playing.isAnimating());
    // The animation runs in real time and not on the manual clock, so it is waited for instead of
    // advanced.
    ZLV_WAIT_FOR(playing.progress() == 0.0, 2000);
}

} // namespace
