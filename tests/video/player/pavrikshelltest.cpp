/*
 * Checks what surrounds the control sets: small helpers for time texts, options, the box ratio and
 * timers, then the controller and its view as they start playback, switch full screen, change
 * controllers and choose controls by platform. The first four tests run without a fixture, while
 * those under PavrikTest use the shared window, videos and controllers. Full screen is recorded in
 * the controller's flag, in the view and in the navigator's depth. The tests change it from
 * different sides, by toggling, exiting, popping the page or swapping the controller, and check
 * that these records agree.
 */
#include "tests/video/player/playertestfixture.h"
#include "video/pages/widget/player/formatduration.h"
#include "video/pages/widget/player/materialcontrols.h"
#include "video/pages/widget/player/materialdesktopcontrols.h"
#include "video/pages/widget/player/optionitem.h"

#include <QHash>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Seconds are cut and not rounded, so 59.9 s gives 00:59. The hours appear once there are some, as
// in 3725 s = 1 h + 2 min + 5 s, and they do not wrap at a day: 100 h stays 100.
TEST(FormatDuration, ClockTexts) {
    const std::pair<std::chrono::microseconds, QString> cases[] = {
        {0s, u"00:00"_s},      {65s, u"01:05"_s},      {3725s, u"01:02:05"_s},
        {59900ms, u"00:59"_s}, {100h, u"100:00:00"_s}, {9min + 9s, u"09:09"_s},
    };
    for (const auto &[duration, text] : cases)
        EXPECT_EQ(formatDuration(duration), text) << duration.count();
}

TEST(OptionItem, EqualityHashAndText) {
    // Each callback() call makes a callback with an identity of its own, and copies keep it. Both
    // items below hold copies of this one, so they compare equal and must hash alike.
    const OptionItem::Callback tap = OptionItem::callback([] {});
    const OptionItem a{tap, PavrikIcon::speed, u"Playback speed"_s, std::nullopt};
    const OptionItem b{tap, PavrikIcon::speed, u"Playback speed"_s, std::nullopt};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // The same body in another callback object is another callback.
    EXPECT_NE(
        a, (OptionItem{OptionItem::callback([] {}), PavrikIcon::speed, u"Playback speed"_s, std::nullopt}));
    EXPECT_NE(a, (OptionItem{tap, PavrikIcon::speed, u"Playback speed"_s, u"x"_s}));
    EXPECT_TRUE(a.toString().startsWith(u"OptionItem(onTap: Closure@0x"_s));
    EXPECT_TRUE(a.toString().endsWith(u", iconData: Icons.speed, title: Playback speed, subtitle: null)"_s));
}

TEST(PlayerBox, AspectRatioIsTheLongSideOverTheShortOne) {
    EXPECT_DOUBLE_EQ(PlayerWithControls::boxAspectRatio({1080, 1920}), 1920.0 / 1080.0);
    EXPECT_DOUBLE_EQ(PlayerWithControls::boxAspectRatio({1920, 1080}), 1920.0 / 1080.0);
    EXPECT_DOUBLE_EQ(PlayerWithControls::boxAspectRatio({720, 720}), 1.0);
}

TEST(ZlvTimer, ManualClockFiresInOrderAndTimersReplaceThemselves) {
    ZlvTimer::setManualClockForTesting(true);
    QStringList fired;
    ZlvTimer a;
    ZlvTimer b;
    a.start(300ms, [&] { fired << u"a"_s; });
    // b starts itself again from inside its own callback, and that new run must still stand when
    // the callback returns.
    b.start(200ms, [&] {
        fired << u"b"_s;
        b.start(200ms, [&] { fired << u"b again"_s; });
    });
    a.start(100ms, [&] { fired << u"a replaced"_s; }); // the 300 ms one is gone
    ZlvTimer::advanceForTesting(99ms);
    EXPECT_TRUE(fired.isEmpty());
    ZlvTimer::advanceForTesting(1ms);
    EXPECT_EQ(fired, QStringList{u"a replaced"_s});
    // The clock goes from 100 ms to 400 ms in one jump. b is due at 200 ms, and the run it starts
    // there counts from 200 ms and not from the end of the jump, so it is due at 400 ms and fires
    // within the same call.
    ZlvTimer::advanceForTesting(300ms);
    EXPECT_EQ(fired, (QStringList{u"a replaced"_s, u"b"_s, u"b again"_s}));
    b.start(10ms, [&] { fired << u"cancelled"_s; });
    b.cancel();
    EXPECT_FALSE(b.isActive());
    ZlvTimer::advanceForTesting(1s);
    EXPECT_EQ(fired.size(), 3);
    // There is no fixture here to restore the clock. Left on manual, timers used afterwards would
    // wait for an advance that might not come.
    ZlvTimer::setManualClockForTesting(false);
}

using PavrikTest = PlayerTest;

TEST_F(PavrikTest, TheControllerTurnsLoopingOffInitialisesAndPlays) {
    ZlvFakePhoneVideoController *video = newVideo(10s, false);
    // newVideo() leaves initialisation to be finished by hand. Switching that off lets the
    // controller's own initialise() complete, and clearing the calls afterwards leaves a list that
    // holds just what the controller did.
    video->setManualInitialisation(false);
    video->clearCalls();
    PavrikController *controller = newController(video);
    ZLV_WAIT_FOR(video->value().isPlaying, 2000);
    EXPECT_EQ(video->calls(), (QStringList{u"setLooping false"_s, u"initialise"_s, u"play"_s}));
    EXPECT_FALSE(video->value().isLooping);
    EXPECT_FALSE(controller->isFullScreen());
}

TEST_F(PavrikTest, FullScreenLocksByTheVideoShapeAndRestoresOnLeaving) {
    using O = ZlvDeviceOrientation;
    const QList<O> all{O::portraitUp, O::landscapeLeft, O::portraitDown, O::landscapeRight};
    // The lock follows the shape: wider than high gives the two landscape directions, higher than
    // wide the two portrait ones, and a square leaves all four open.
    const std::pair<QSize, QList<O>> cases[] = {
        {{1280, 720}, {O::landscapeLeft, O::landscapeRight}},
        {{720, 1280}, {O::portraitUp, O::portraitDown}},
        {{720, 720}, all},
    };
    for (const auto &[size, orientations] : cases) {
        // The video is made uninitialised so that its size is in place before initialisation
        // completes and the controller sees the final shape.
        ZlvFakePhoneVideoController *video = newVideo(10s, false);
        video->setScriptedSize(size);
        video->initialise();
        video->finishInitialisation();
        PavrikController *controller = newController(video);
        Pavrik *player = show(controller);
        const int depth = m_window->depth();

        controller->toggleFullScreen();
        settle();
        EXPECT_TRUE(player->fullScreenShown());
        EXPECT_EQ(m_window->depth(), depth + 1);
        EXPECT_EQ(ZlvSystemChrome::preferredOrientations(), orientations);
        EXPECT_TRUE(ZlvSystemChrome::enabledSystemUIOverlays().isEmpty());
        EXPECT_TRUE(ZlvWakeLock::enabled());
        // The full-screen page has its own controls on the same notifier.
        EXPECT_EQ(m_window->findChildren<MaterialControls *>().size(), 2);

        controller->exitFullScreen();
        settle();
        // The page may still be on its way out after settle(), so its removal is waited for before
        // the restored state is read.
        ZLV_WAIT_FOR(m_window->depth() == depth, 2000);
        EXPECT_FALSE(player->fullScreenShown());
        EXPECT_FALSE(controller->isFullScreen());
        EXPECT_FALSE(ZlvWakeLock::enabled());
        EXPECT_EQ(ZlvSystemChrome::enabledSystemUIOverlays(),
                  (QList<ZlvSystemOverlay>{ZlvSystemOverlay::top, ZlvSystemOverlay::bottom}));
        EXPECT_EQ(ZlvSystemChrome::preferredOrientations(), all);
    }
}

TEST_F(PavrikTest, TogglingTwiceQuicklyEndsInline) {
    ZlvFakePhoneVideoController *video = newVideo();
    PavrikController *controller = newController(video);
    Pavrik *player = show(controller);
    // There is no settle() between the two calls, so the second arrives before pending events have
    // been handled. The pair must still cancel out.
    controller->toggleFullScreen();
    controller->toggleFullScreen();
    settle();
    ZLV_WAIT_FOR(m_window->depth() == 1, 2000);
    EXPECT_FALSE(controller->isFullScreen());
    EXPECT_FALSE(player->fullScreenShown());

    // The system back gesture pops the page: the flag follows.
    controller->toggleFullScreen();
    settle();
    ASSERT_EQ(m_window->depth(), 2);
    m_window->pop();
    ZLV_WAIT_FOR(m_window->depth() == 1, 2000);
    EXPECT_FALSE(controller->isFullScreen());
    EXPECT_FALSE(ZlvWakeLock::enabled());
}

TEST_F(PavrikTest, ANewControllerWhileInFullScreenTakesTheFlagQuietly) {
    ZlvFakePhoneVideoController *video = newVideo();
    PavrikController *first = newController(video);
    Pavrik *player = show(first);
    first->toggleFullScreen();
    settle();
    ZlvFakePhoneVideoController *next = newVideo();
    PavrikController *second = newController(next);
    int notified = 0;
    // The listener is added before the view takes the controller, so a notification sent during
    // the handover would be counted.
    second->addListener(second, [&] { ++notified; });
    player->setController(second);
    settle();
    EXPECT_TRUE(second->isFullScreen());
    EXPECT_EQ(notified, 0);
    // Both control sets (the page's and the full-screen one) now follow the new video.
    const QList<MaterialControls *> controlSets = m_window->findChildren<MaterialControls *>();
    EXPECT_EQ(controlSets.size(), 2);
    for (MaterialControls *controls : controlSets)
        EXPECT_EQ(controls->pavrikController(), second);
    // The old controller is not heard any more.
    first->exitFullScreen();
    settle();
    // The view now follows `second`, whose flag is still set, so the old controller leaving full
    // screen must not close the page.
    EXPECT_TRUE(player->fullScreenShown());
}

TEST_F(PavrikTest, AdaptiveControlsFollowTheThemePlatform) {
    const std::pair<ZlvPlatformKind, bool> cases[] = {
        {ZlvPlatformKind::android, false}, {ZlvPlatformKind::ios, false},
        {ZlvPlatformKind::fuchsia, false}, {ZlvPlatformKind::linux, true},
        {ZlvPlatformKind::windows, true},  {ZlvPlatformKind::macos, true},
    };
    for (const auto &[platform, desktop] : cases) {
        // This changes the theme's platform alone. The fixture's other override stays on android,
        // so the choice of controls is shown to follow the theme.
        ZlvThemePlatform::setOverrideForTesting(platform);
        Pavrik *player = show(newController(newVideo()));
        EXPECT_EQ(controlsOf<MaterialDesktopControls>(player) != nullptr, desktop) << int(platform);
        EXPECT_EQ(controlsOf<MaterialControls>(player) != nullptr, !desktop) << int(platform);
        // No dim layer on iOS.
        auto *box = controlsOf<PlayerWithControls>(player);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->dimLayer() == nullptr, platform == ZlvPlatformKind::ios);
    }
}

} // namespace
