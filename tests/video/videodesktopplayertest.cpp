// The desktop player over real libVLC with the sample service's clips: opening, the placeholder
// until the first position and again at the end (nothing else plays), the free preview, the
// clarity switch, rate and mute, the window's maximised flag and release on dispose.
#include "platform/media/zlvvlcplayer.h"
#include "platform/media/zlvvlcsurface.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sample-service/lib/zlvsamplevideotable.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "tests/support/zlvshortclip.h"
#include "tests/video/videopagetestfixture.h"
#include "video/pages/desktop/playcontrol.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidget.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidgetstate.h"
#include "video/pages/desktop/zelvovideovippayhintwidget.h"
#include "video/pages/desktop/zlvvideoplaycontrolleritem.h"
#include "video/pages/desktop/zlvvideoprogressslider.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The view holds m_vm by reference and lives in the fixture's window. The accessors below
// dereference without checking, so they may be used only after showPlayer and until the view is
// deleted.
class VideoDesktopPlayerTest : public VideoPageTest {
protected:
    // Loads a video into the view model and waits for its play address.
    QString load(const QString &id) {
        // False selects the programmes rather than the knowledge videos, and has to be set before
        // the id is looked up.
        m_vm.updateRepository(false);
        m_vm.loadVideoInfo(id);
        // The method returns a value, so a timeout cannot stop the test here. It is recorded as a
        // failure, and the address may then be empty.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_vm.notifier().playInfo().value()->canPlay(); }, 10000));
        return m_vm.notifier().playInfo().value()->url.value_or(QString());
    }
    // The player view for the loaded address, shown at 640 x 360 in the window.
    void showPlayer(const QString &url) {
        showWindow(QSize(640, 360));
        m_view = new ZelvoTVControllerWindowsAndLinuxWidget(url, m_vm, m_window.get());
        m_window->layout()->addWidget(m_view);
        m_view->show();
        // A hidden widget takes no room in a layout, so the player view gets the whole window.
        m_root->hide();
    }
    // A programme whose free preview lasts `seconds`, so that the test does not wait long for it.
    void shortenFreePreview(const std::string &id, int seconds) {
        // Has to run before load, because the free time arrives with the detail reply. The route
        // answers with this programme whatever id is requested. The lambda copies its arguments
        // since it is called long after this method has returned.
        service().addPlainRoute(u"POST"_s, u"/common/queryResItemDetail/v2"_s,
                                [this, id, seconds](const ZlvSampleRequest &) {
                                    const ZlvSampleVideoTable videos(service().data(u"videos"_s),
                                                                     service().origin().toStdString());
                                    Json record = videos.programme(id);
                                    record["vipVideoFreeTime"] = seconds;
                                    return ZlvSampleReply::envelope(record);
                                });
    }
    [[nodiscard]] ZelvoTVControllerWindowsAndLinuxWidgetState *state() const { return m_view->state(); }
    [[nodiscard]] ZLVVideoPlayControllerItem &controller() const { return *state()->controllerItem(); }
    [[nodiscard]] ZlvVlcPlayer &player() const { return *state()->player(); }
    void TearDown() override {
        // The view goes while the window and the view model still exist. If a test has deleted it
        // already, the guarded pointer is null and the delete does nothing.
        delete m_view.data();
        VideoPageTest::TearDown();
    }

    VideoDetailVM m_vm;
    // Guarded, because the window is the view's parent and may delete it too.
    QPointer<ZelvoTVControllerWindowsAndLinuxWidget> m_view;
};

} // namespace

TEST_F(VideoDesktopPlayerTest, PlaysFromThePlaceholderToTheEndAndThenNothingElse) {
    // The video loaded as the page loads it, its picture from a short clip: the sample clips last a
    // minute.
    load(u"v-bear-2025-01"_s);
    // Only the address is replaced. The view model keeps the loaded programme, which the player
    // view still consults for its free preview rules.
    const QString url = zlv::test::serveShortClip(service());
    showPlayer(url);
    EXPECT_EQ(player().id(), 123);
    EXPECT_EQ(state()->openedUrl(), url);
    EXPECT_EQ(player().addresses(), QStringList{url});
    EXPECT_TRUE(state()->placeholder()->isVisible());
    EXPECT_EQ(state()->playControl()->timeText()->text(), u"00:00:00/00:00:00"_s);

    // Started alone is not enough: a painted frame shows that there is a picture to take the
    // placeholder's place.
    ZLV_WAIT_FOR(controller().isStarted() &&
                     state()->videoLayer()->findChild<ZlvVlcSurface *>()->paintedFrames() > 0,
                 kPlayWaitMs);
    EXPECT_FALSE(state()->placeholder()->isVisible());
    EXPECT_FALSE(state()->hintBar()->isVisible()); // a free programme
    ZLV_WAIT_FOR(controller().lastPosition().length > 0, kPlayWaitMs);
    // The length may arrive later than the first position, hence the separate wait. The short clip
    // lasts three seconds, which the text shows after the slash.
    EXPECT_TRUE(state()->playControl()->timeText()->text().endsWith(u"/00:00:03"_s));

    // A rebuild with the same address opens nothing.
    QSignalSpy indexes(&player(), &ZlvVlcPlayer::currentIndexChanged);
    state()->build();
    // Opening an item would announce its index, so an empty spy means that the rebuild left the
    // player alone.
    EXPECT_TRUE(indexes.isEmpty());

    ZLV_WAIT_FOR(player().isCompleted(), kPlayWaitMs);
    // The end resets the started flag, and that brings the placeholder back.
    EXPECT_FALSE(controller().isStarted());
    EXPECT_TRUE(state()->placeholder()->isVisible());
    // Gives a repeat or a following item time to start, so that the checks below would notice it.
    QTest::qWait(400);
    EXPECT_FALSE(player().isPlaying());
    EXPECT_EQ(player().count(), 1);
    EXPECT_EQ(player().currentIndex(), 0);
    EXPECT_TRUE(state()->placeholder()->isVisible());
}

TEST_F(VideoDesktopPlayerTest, PausesAtTheFreeTimeWithoutVipAndLetsAMemberWhoSignsInWatchOn) {
    // One second, set before the load in the next line fetches the programme.
    shortenFreePreview("v-dino-2025-01", 1);
    showPlayer(load(u"v-dino-2025-01"_s));
    EXPECT_TRUE(state()->hintBar()->isVisible());
    // The text counts whole minutes, and 1 s divided by 60 gives 0.
    EXPECT_EQ(state()->hintText()->text(), u"试看0分钟,观看完整视频"_s);

    ZLV_WAIT_FOR(controller().showVipHint() && !player().isPlaying(), kPlayWaitMs);
    // Play lengths are in milliseconds, so the preview of 1 s ends at 1000.
    EXPECT_GE(controller().currentPlayLength(), 1000.0);
    EXPECT_TRUE(state()->vipOverlay()->isVisible());
    EXPECT_TRUE(state()->vipOverlay()->loginLine()->isVisible()); // signed out
    // Neither the play button nor a seek past the free time gets round the overlay.
    QTest::mouseClick(state()->playControl()->playButton(), Qt::LeftButton);
    // Playback starts asynchronously; without this pause the check could pass before a wrongly
    // started player had begun.
    QTest::qWait(300);
    EXPECT_FALSE(player().isPlaying());
    const double held = controller().currentPlayLength();
    // One millisecond past the limit is refused and leaves the play length as it was. The limit is
    // inclusive for seeking, so 1000 is taken below.
    EXPECT_FALSE(controller().seekTo(1001));
    EXPECT_EQ(controller().currentPlayLength(), held);
    EXPECT_TRUE(controller().seekTo(1000)); // the free time itself is accepted

    // The overlay's buttons lead signed-out users to the login dialog.
    QTest::mouseClick(state()->vipOverlay()->openVipButton(), Qt::LeftButton);
    QTest::mouseClick(state()->vipOverlay()->loginLine(), Qt::LeftButton);
    // One post for each of the two clicks: both buttons ask for the same dialog.
    EXPECT_EQ(posts, (QStringList{u"kOrvex_Desktop_login_tip_key"_s, u"kOrvex_Desktop_login_tip_key"_s}));

    // A member signs in: the overlay goes at once, the player waits for the play button.
    signIn(true);
    // No wait follows, so the overlay and the hint bar have to be gone by the time this call
    // returns.
    notifySession();
    EXPECT_FALSE(controller().showVipHint());
    EXPECT_FALSE(state()->vipOverlay()->isVisible());
    EXPECT_FALSE(state()->hintBar()->isVisible());
    EXPECT_FALSE(player().isPlaying());
    QTest::mouseClick(state()->playControl()->playButton(), Qt::LeftButton);
    // 1500 ms lies beyond the old limit of 1000, so reaching it shows that the limit no longer
    // holds for a member.
    ZLV_WAIT_FOR(controller().currentPlayLength() >= 1500, kPlayWaitMs);
    EXPECT_FALSE(controller().showVipHint());
}

TEST_F(VideoDesktopPlayerTest, FreePreviewRulesByVideoAndMembership) {
    // Position events straight from the player's signal: the rules, not the decoding.
    const struct {
        const char *name;
        QString id;
        bool education;
        bool vip;
        // In milliseconds. The preview of 300 s ends at 300'000: a position of 299'999 leaves the
        // overlay down, 300'000 raises it.
        qint64 position;
        bool overlay;
        // A seek is still taken at exactly 300'000 and refused from 300'001 on, so the boundary
        // differs from the one for positions. With no free time at all, even a seek to 1 is
        // refused.
        double seekTarget;
        bool seekTaken;
        // Whole minutes of free time, 300 s giving 5. Membership does not change this number, only
        // whether the hint bar is shown.
        int minutes;
        bool hintBar;
    } cases[] = {
        // 恐龙大冒险: a programme with a 300 s preview.
        {"preview, before the end", u"v-dino-2025-01"_s, false, false, 299'999, false, 300'000, true, 5,
         true},
        {"preview, at the end", u"v-dino-2025-01"_s, false, false, 300'000, true, 300'001, false, 5, true},
        {"preview, member", u"v-dino-2025-01"_s, false, true, 400'000, false, 900'000, true, 5, false},
        // A free programme is never compared with any free time.
        {"free programme", u"v-bear-2025-01"_s, false, false, 400'000, false, 900'000, true, 0, false},
        // A paid knowledge video: no free time at all.
        {"paid knowledge", u"KN0002"_s, true, false, 0, true, 1, false, 0, true},
        {"paid knowledge, member", u"KN0002"_s, true, true, 5'000, false, 9'000, true, 0, false},
        {"free knowledge", u"KN0001"_s, true, false, 5'000, false, 9'000, true, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto &session = ZLVUserInfoViewModel::shareInstance();
        // The session is shared by the whole process, so each row sets the membership; otherwise a
        // member row would carry over into the next.
        session.setIsVip(c.vip);
        VideoDetailVM vm;
        vm.updateRepository(c.education);
        vm.loadVideoInfo(c.id);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return vm.notifier().videoInfo().value()->id.has_value(); }, 10000));
        // This player never opens anything, so the only events are those emitted here. Declared
        // before the item, it is also destroyed after it, and the item's pointer stays valid.
        ZlvVlcPlayer idle(123);
        int refreshes = 0;
        ZLVVideoPlayControllerItem item([&] { ++refreshes; }, vm, [] {}, &idle);
        // The item's slot runs within this call, so the checks need no waiting. The second value
        // is the total length, 600 s.
        Q_EMIT idle.positionChanged(c.position, 600'000);
        EXPECT_EQ(item.showVipHint(), c.overlay);
        EXPECT_TRUE(item.isStarted());
        // One position event asks for exactly one refresh. It is counted before the seek below,
        // which is a separate action.
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(item.freeWatchLength(), c.minutes);
        EXPECT_EQ(item.isShowVipBuyHintText(), c.hintBar);
        EXPECT_EQ(item.seekTo(c.seekTarget), c.seekTaken);
        // An accepted seek moves the play length at once, without an answer from the player. A
        // refused one keeps the position: after the event at 300'000, a seek to 300'001 leaves
        // 300'000.
        EXPECT_EQ(item.currentPlayLength(), c.seekTaken ? c.seekTarget : double(c.position));
    }
}

TEST_F(VideoDesktopPlayerTest, ClaritySwitchReplacesTheItemAndResumesNearThePosition) {
    const QString url = load(u"v-bear-2025-01"_s);
    // The clarities arrive apart from the play address, so they need their own wait before the
    // panel is used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_vm.notifier().clarities().value()->size() == 3; }, 10000));
    showPlayer(url);
    EXPECT_EQ(state()->playControl()->clarityButton()->text(), u"清晰度"_s);
    // At least a second has to have played, or resuming could not be told from starting over.
    ZLV_WAIT_FOR(controller().currentPlayLength() >= 1000, kPlayWaitMs);

    QTest::mouseClick(state()->playControl()->clarityButton(), Qt::LeftButton);
    ASSERT_TRUE(state()->clarityPanel()->isVisible());
    const QList<QPushButton *> entries = state()->clarityButtons();
    ASSERT_EQ(entries.size(), 3);
    // A copy, since the selection flags in the controller's list change with the click.
    const zlvvideo::ZLVClarityItem chosen = controller().clarityItems()[1];
    const qint64 at = controller().lastPosition().position;
    // Attached just before the click, so it does not hold the earlier positions of the old item.
    QSignalSpy positions(&player(), &ZlvVlcPlayer::positionChanged);
    QTest::mouseClick(entries[1], Qt::LeftButton);

    EXPECT_FALSE(controller().showClarityPanel());
    EXPECT_FALSE(state()->clarityPanel()->isVisible());
    EXPECT_EQ(state()->playControl()->clarityButton()->text(), chosen.text);
    int selected = 0;
    for (const auto &entry : controller().clarityItems())
        selected += entry.selected ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(controller().clarityItems()[1].selected);
    // The chosen address replaces the old one instead of being appended, hence a single entry and
    // index 0.
    EXPECT_EQ(player().addresses(), QStringList{chosen.url});
    EXPECT_EQ(player().currentIndex(), 0);
    EXPECT_EQ(state()->openedUrl(), url); // a rebuild does not open the first address again

    // The new item's first moving position is where the old one was, not its start.
    const auto firstMoved = [&]() -> qint64 {
        // Zeros are skipped because a new item may report its start before the resume takes
        // effect. The result is -1 while nothing has moved.
        for (const auto &event : positions)
            if (event.at(0).toLongLong() > 0)
                return event.at(0).toLongLong();
        return -1;
    };
    ZLV_WAIT_FOR(firstMoved() > 0 && player().isPlaying(), kPlayWaitMs);
    // Allows 300 ms of slack: with the old item at 1000, the new one has to begin at 700 or later,
    // which a restart from zero would miss.
    EXPECT_GE(firstMoved(), at - 300);
    // Reopened, the panel highlights the choice.
    QTest::mouseClick(state()->playControl()->clarityButton(), Qt::LeftButton);
    // The buttons are fetched again rather than reused from the earlier list, which was taken
    // before the panel closed.
    EXPECT_TRUE(state()->clarityButtons()[1]->styleSheet().contains(u"#2196F3"_s));
}

TEST_F(VideoDesktopPlayerTest, AClarityWhoseAddressThePlayerRefusesChangesNothing) {
    service().addFirstBaseRoute(u"/aly/getPlayAddressList"_s, [this](const ZlvSampleRequest &) {
        Json list = service().data(u"aly-play-address-list"_s);
        // The entry at index 1 gets a local file address, and the test later clicks the button
        // with the same index. The other entries keep their addresses, so the list still has
        // three.
        list["playInfo"][1]["playURL"] = "file:///etc/passwd";
        return list;
    });
    const QString url = load(u"v-bear-2025-01"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_vm.notifier().clarities().value()->size() == 3; }, 10000));
    showPlayer(url);
    ZLV_WAIT_FOR(controller().currentPlayLength() >= 300 && player().isPlaying(), kPlayWaitMs);

    QTest::mouseClick(state()->playControl()->clarityButton(), Qt::LeftButton);
    ASSERT_EQ(state()->clarityButtons().size(), 3);
    // Taken just before the click. If it is 400, playback has to pass 700 afterwards, which a
    // player stopped by the refused choice would not do.
    const double at = controller().currentPlayLength();
    QTest::mouseClick(state()->clarityButtons()[1], Qt::LeftButton);

    EXPECT_EQ(player().addresses(), QStringList{url});
    EXPECT_EQ(player().currentIndex(), 0);
    // The refusal has to leave the selection empty as well; otherwise the button would name a
    // clarity that is not playing.
    EXPECT_FALSE(controller().selectedClarity().has_value());
    EXPECT_EQ(state()->playControl()->clarityButton()->text(), u"清晰度"_s);
    // What played goes on from where it was.
    ZLV_WAIT_FOR(controller().currentPlayLength() > at + 300, kPlayWaitMs);
    EXPECT_TRUE(player().isPlaying());
}

TEST_F(VideoDesktopPlayerTest, UnderTheVipOverlayAClarityOrSpeedChoiceLeavesThePlayerPaused) {
    // Two seconds leave time to open both panels before the preview ends. The assertion on the
    // play length below confirms that playback is still short of the limit.
    shortenFreePreview("v-dino-2025-01", 2);
    const QString url = load(u"v-dino-2025-01"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_vm.notifier().clarities().value()->size() == 3; }, 10000));
    showPlayer(url);
    // Both panels are opened while the preview plays; they lie above the overlay that follows.
    ZLV_WAIT_FOR(controller().isStarted(), kPlayWaitMs);
    ASSERT_LT(controller().currentPlayLength(), 2000);
    QTest::mouseClick(state()->playControl()->clarityButton(), Qt::LeftButton);
    QTest::mouseClick(state()->playControl()->rateButton(), Qt::LeftButton);
    ZLV_WAIT_FOR(controller().showVipHint() && !player().isPlaying(), kPlayWaitMs);
    ASSERT_TRUE(state()->clarityPanel()->isVisible() && state()->ratePanel()->isVisible());
    // The position at which the overlay stopped the old item, and the reference for where the new
    // one has to stop.
    const qint64 held = controller().lastPosition().position;

    // The spy exists before the click, so a quick rate change is not missed. Waiting for the
    // signal shows that the speed reached the player, and only then is it meaningful that it
    // stayed paused.
    QSignalSpy rates(&player(), &ZlvVlcPlayer::rateChanged);
    QTest::mouseClick(state()->rateButtons()[2], Qt::LeftButton);
    ASSERT_TRUE(rates.wait(kPlayWaitMs));
    EXPECT_FALSE(player().isPlaying());

    QSignalSpy positions(&player(), &ZlvVlcPlayer::positionChanged);
    QSignalSpy playback(&player(), &ZlvVlcPlayer::playbackChanged);
    // The overlay holds through the switch: no position of the new item lowers it.
    QList<bool> overlayAtEachPosition;
    // Connected after the controller's own slot, and Qt calls slots in the order of connection, so
    // each entry shows the overlay as the controller left it after that position.
    QObject::connect(&player(), &ZlvVlcPlayer::positionChanged, m_view,
                     [&](qint64, qint64) { overlayAtEachPosition << controller().showVipHint(); });
    const zlvvideo::ZLVClarityItem chosen = controller().clarityItems()[2];
    QTest::mouseClick(state()->clarityButtons()[2], Qt::LeftButton);
    EXPECT_EQ(player().addresses(), QStringList{chosen.url});
    // The new item opens, reaches the held position and stops there under the overlay.
    const auto reached = [&] {
        // Counts as reached from 100 ms before the held position, since the resumed item need not
        // land on it exactly.
        for (const auto &event : positions)
            if (event.at(0).toLongLong() >= held - 100)
                return true;
        return false;
    };
    // The player was paused before the switch, so not playing would be true at once. The playback
    // signal shows that the new item has changed state since then.
    ZLV_WAIT_FOR(reached() && !playback.isEmpty() && !player().isPlaying() && controller().showVipHint(),
                 kPlayWaitMs);
    qint64 furthest = 0;
    for (const auto &event : positions)
        furthest = std::max(furthest, event.at(0).toLongLong());
    // Together with the tolerance above this gives a window: held at 2000, the new item has to
    // reach 1900 but must not pass 2100.
    EXPECT_LE(furthest, held + 100);
    EXPECT_FALSE(overlayAtEachPosition.contains(false));
    EXPECT_TRUE(state()->vipOverlay()->isVisible());
    // The speed chosen while paused survives the change of item.
    EXPECT_EQ(controller().playRate(), 1.5);
}

TEST_F(VideoDesktopPlayerTest, AFreeTimeTooLongForMillisecondsStillLimits) {
    // 9.3e15 s: in milliseconds past what 64 bits hold.
    service().addPlainRoute(u"POST"_s, u"/common/queryResItemDetail/v2"_s, [this](const ZlvSampleRequest &) {
        Json record = ZlvSampleVideoTable(service().data(u"videos"_s), service().origin().toStdString())
                          .programme("v-dino-2025-01");
        record["vipVideoFreeTime"] = std::int64_t(9'300'000'000'000'000);
        return ZlvSampleReply::envelope(record);
    });
    VideoDetailVM vm;
    vm.updateRepository(false);
    vm.loadVideoInfo(u"v-dino-2025-01"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.notifier().videoInfo().value()->id.has_value(); }, 10000));
    ZlvVlcPlayer idle(123);
    ZLVVideoPlayControllerItem item([] {}, vm, [] {}, &idle);
    // The product, 9.3e18, is just above the 64-bit maximum of about 9.22e18. Wrapped around it
    // would be negative, and a limit below zero would block playback from the start.
    EXPECT_GT(item.freeTimeMs(), 0);
    EXPECT_TRUE(item.isLimited());
    EXPECT_TRUE(item.isShowVipBuyHintText());
    EXPECT_GT(item.freeWatchLength(), 0);
    // Even the last position of a ten-minute video lies far below such a limit, so the overlay
    // stays down and the seek is taken, although the video still counts as limited.
    Q_EMIT idle.positionChanged(600'000, 600'000);
    EXPECT_FALSE(item.showVipHint());
    EXPECT_TRUE(item.seekTo(500'000));
}

TEST_F(VideoDesktopPlayerTest, RateAndMuteReachThePlayer) {
    showPlayer(load(u"v-bear-2025-01"_s));
    ZLV_WAIT_FOR(player().isPlaying(), kPlayWaitMs);

    QTest::mouseClick(state()->playControl()->rateButton(), Qt::LeftButton);
    ASSERT_TRUE(state()->ratePanel()->isVisible());
    const QList<QPushButton *> rates = state()->rateButtons();
    ASSERT_EQ(rates.size(), 4);
    EXPECT_EQ(rates[1]->text(), u"1.0"_s);
    EXPECT_TRUE(rates[1]->styleSheet().contains(u"#2196F3"_s)); // the speed in use
    // The entry after 1.0 is 1.5. Choosing it closes the panel and sets the controller's rate at
    // once, while the player follows later and has to be waited for.
    QTest::mouseClick(rates[2], Qt::LeftButton);
    EXPECT_FALSE(state()->ratePanel()->isVisible());
    EXPECT_EQ(controller().playRate(), 1.5);
    ZLV_WAIT_FOR(player().rate() == 1.5, kPlayWaitMs);

    QToolButton *mute = state()->playControl()->muteButton();
    QTest::mouseClick(mute, Qt::LeftButton);
    // This volume comes back as an event from the player, so the wait shows that muting got there
    // and not merely that the button changed. The second click has to restore the full 100.
    ZLV_WAIT_FOR(controller().lastGeneral().volume == 0.0, kPlayWaitMs);
    EXPECT_TRUE(mute->property("muted").toBool());
    QTest::mouseClick(mute, Qt::LeftButton);
    ZLV_WAIT_FOR(controller().lastGeneral().volume == 100.0, kPlayWaitMs);
    EXPECT_FALSE(mute->property("muted").toBool());
}

TEST_F(VideoDesktopPlayerTest, WindowEventsKeepTheMaximisedFlagAndDisposeReleasesThePlayer) {
    showPlayer(load(u"v-bear-2025-01"_s));
    int notified = 0;
    m_vm.desktopInfo().addListener(m_window.get(), [&] { ++notified; });
    QTest::mouseClick(state()->playControl()->fullscreenButton(), Qt::LeftButton);
    ZLV_WAIT_FOR(m_vm.desktopInfo().value()->isMaximized, 5000);
    EXPECT_TRUE(m_console->contains(u"fullscreen---"_s));
    EXPECT_TRUE(m_console->contains(u"----onWindowMaximize"_s));
    // One notification for each change of state. The restore below brings the second.
    EXPECT_EQ(notified, 1);
    // With the window maximised, the same action restores it.
    state()->clickMaxedButton();
    ZLV_WAIT_FOR(!m_vm.desktopInfo().value()->isMaximized, 5000);
    EXPECT_EQ(notified, 2);

    QPointer<ZlvVlcPlayer> held(state()->player());
    // Waits for playback, so that the view is deleted while the player is running and not while it
    // is still opening.
    ZLV_WAIT_FOR(held->isPlaying(), kPlayWaitMs);
    delete m_view.data();
    // Checked without returning to the event loop: the player has to be gone together with the
    // view, not at some later deletion.
    EXPECT_TRUE(held.isNull());
    // The window manager no longer reaches the view.
    const qsizetype heard = m_console->lines().count(u"----onWindowMaximize"_s);
    ZlvWindowManager::instance().maximize();
    ZLV_WAIT_FOR(m_window->isMaximized(), 5000);
    // The window itself does maximise; the extra pause leaves time for a late event. The flag
    // stays false and the line count unchanged because the deleted view no longer listens.
    QTest::qWait(100);
    EXPECT_FALSE(m_vm.desktopInfo().value()->isMaximized);
    EXPECT_EQ(m_console->lines().count(u"----onWindowMaximize"_s), heard);
}
