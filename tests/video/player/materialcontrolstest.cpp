/*
 * Drives the phone control set of the player through a fake video and a manual clock, and checks
 * what it shows and which calls reach the video. The tests get their controls from play(), which
 * builds video, controller and window in that order and keeps the first two and the view in
 * fixture fields. From there a test moves time with advance(), or sets state on the video directly
 * and calls settle() so that the controls take it in before they are read. A second play() in one
 * test replaces the window, so controls obtained earlier are gone by then.
 */
#include "video/pages/widget/player/materialcontrols.h"
#include "platform/ui/zlvnetworkimage.h"
#include "tests/video/player/playertestfixture.h"
#include "video/pages/widget/player/centerplaybutton.h"
#include "video/pages/widget/player/pavrikbottomsheet.h"
#include "video/pages/widget/player/pavrikiconbutton.h"
#include "video/pages/widget/player/playbackspeeddialog.h"
#include "video/pages/widget/player/videoprogressbar.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class MaterialControlsTest : public PlayerTest {
protected:
    // A playing video under the phone controls, past its start-up (controls shown at 200 ms).
    MaterialControls *play(PavrikController::Options options = {}, Time duration = 10min) {
        // newVideo() hands back an initialised video, so playback can begin as soon as the
        // controller takes it, and the controller must exist before show() gives it to the view.
        // No manual time passes in here: on return the position is still zero and the controls are
        // still hidden, and the first 200 ms are left for the test to advance.
        m_video = newVideo(duration);
        m_controller = newController(m_video, std::move(options));
        m_player = show(m_controller);
        MaterialControls *controls = controlsOf<MaterialControls>(m_player);
        // The ASSERT_ macros return without a value and cannot be used in a function that returns
        // a pointer. A missing control set is therefore recorded as a failure and null goes back
        // to the caller.
        EXPECT_TRUE(controls);
        return controls;
    }
    // Options for a VIP video. An empty freeTime means that there is no preview, and the overlay
    // is then up from the start. Whether the user is signed in or a member is not part of the
    // options: a test that needs it calls signIn() before play().
    PavrikController::Options vip(std::optional<Time> freeTime) {
        PavrikController::Options options;
        options.videoType = u"VIPVIDEO"_s;
        options.vipVideoFreeTime = freeTime;
        return options;
    }
    // The speed sheet open over the player, or null.
    PlaybackSpeedDialog *speedSheet() {
        // A closed sheet may still be on its way out.
        for (PlaybackSpeedDialog *sheet : m_window->findChildren<PlaybackSpeedDialog *>()) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

    // These three describe the latest play() and are replaced by the next one. They own nothing:
    // the base fixture keeps the video and the controller until TearDown(), and the view belongs
    // to the window.
    ZlvFakePhoneVideoController *m_video = nullptr;
    PavrikController *m_controller = nullptr;
    Pavrik *m_player = nullptr;
};

TEST_F(MaterialControlsTest, ControlsShowAfter200MsAndHideThreeSecondsAfterStart) {
    MaterialControls *controls = play();
    ASSERT_TRUE(controls);
    // Looping off, then play; the spinner shows until the position leaves zero.
    EXPECT_EQ(m_video->calls().mid(1), (QStringList{u"setLooping false"_s, u"play"_s}));
    EXPECT_TRUE(m_video->value().isPlaying);
    EXPECT_TRUE(controls->showLoading());
    EXPECT_TRUE(controls->hideStuff());

    advance(m_video, 199ms);
    EXPECT_TRUE(controls->hideStuff());
    EXPECT_FALSE(controls->showLoading());
    advance(m_video, 1ms);
    EXPECT_FALSE(controls->hideStuff());
    EXPECT_TRUE(controls->bottomBarShown());
    EXPECT_EQ(controls->positionText(), u"00:00 / 10:00"_s);
    // 200 + 2799 = 2999 ms since the start. One more millisecond completes the 3 s, so the hiding
    // is counted from the start of playback and not from the moment the controls came out, which
    // would give 3200 ms.
    advance(m_video, 2799ms);
    EXPECT_FALSE(controls->hideStuff());
    advance(m_video, 1ms);
    EXPECT_TRUE(controls->hideStuff());
    EXPECT_FALSE(controls->bottomBarShown());
    EXPECT_FALSE(controls->centerPlayButton()->isShown());
    EXPECT_EQ(controls->positionText(), u"00:03 / 10:00"_s);
}

TEST_F(MaterialControlsTest, TapsShowHideAndPlayPause) {
    MaterialControls *controls = play();
    // Three seconds carry the controls through both the showing and the hiding of the start-up, so
    // the taps below begin from the hidden state with the start-up timers spent.
    advance(m_video, 3s);
    ASSERT_TRUE(controls->hideStuff());

    // Hidden, no overlay: the first tap only shows the controls and restarts the 3 s.
    const QPoint corner(100, 150); // the tap area, clear of the bars and the centre button
    tapAt(controls, corner);
    EXPECT_FALSE(controls->hideStuff());
    EXPECT_TRUE(m_video->value().isPlaying);
    advance(m_video, 2999ms);
    EXPECT_FALSE(controls->hideStuff());
    advance(m_video, 1ms);
    EXPECT_TRUE(controls->hideStuff());

    // Shown by a tap: a tap on the area hides them again, still playing.
    tapAt(controls, corner);
    tapAt(controls, corner);
    EXPECT_TRUE(controls->hideStuff());
    EXPECT_TRUE(m_video->value().isPlaying);

    // The centre button pauses (controls stay, no hide timer) and plays again.
    tapAt(controls, corner);
    // The point is in the disc's own coordinates. tapAt() then clicks the innermost child there,
    // so the tap reaches whichever widget would take it from a real finger.
    tapAt(controls->centerPlayButton()->disc(), {28, 28});
    EXPECT_FALSE(m_video->value().isPlaying);
    EXPECT_FALSE(controls->hideStuff());
    EXPECT_FALSE(controls->hideTimerActive());
    tapAt(controls->centerPlayButton()->disc(), {28, 28});
    EXPECT_TRUE(m_video->value().isPlaying);
    EXPECT_TRUE(controls->hideTimerActive());
}

// An end is reported on reaching it, not on each update spent there: the first 10 s give one
// report and 5 more seconds at the end give none. Seeking to 9 s and playing 1 s reaches 10 s
// again, which gives the second.
TEST_F(MaterialControlsTest, AnEndedVideoReplaysFromTheStartAndReportsEachEnd) {
    int completions = 0;
    PavrikController::Options options;
    options.onPlayComplete = [&] { ++completions; };
    MaterialControls *controls = play(std::move(options), 10s);
    advance(m_video, 10s);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(controls->centerPlayButton()->showsReplay());
    advance(m_video, 5s); // staying at the end
    EXPECT_EQ(completions, 1);

    // Back before the end arms it again.
    m_video->seekTo(9s);
    m_video->play();
    advance(m_video, 1s);
    EXPECT_EQ(completions, 2);

    // Play on a finished video starts it from zero.
    tapAt(controls, {100, 150});
    tapAt(controls->centerPlayButton()->disc(), {28, 28});
    EXPECT_TRUE(m_video->value().isPlaying);
    // No clock time passes after the tap, so the position is still exactly the zero that the
    // replay went back to.
    EXPECT_EQ(m_video->value().position, 0us);
}

TEST_F(MaterialControlsTest, InFullScreenBothControlSetsReportAnEndOnce) {
    int completions = 0;
    PavrikController::Options options;
    options.onPlayComplete = [&] { ++completions; };
    play(std::move(options), 10s);
    m_controller->toggleFullScreen();
    settle();
    // The inline set stays alive under the full-screen page, so two sets follow the same video and
    // both see it end. The callback must still run once for each end: 1 here, and 2 after the
    // second run from 5 s, not 2 and 4.
    ASSERT_EQ(m_window->findChildren<MaterialControls *>().size(), 2);
    advance(m_video, 10s);
    EXPECT_EQ(completions, 1);
    m_video->seekTo(5s);
    m_video->play();
    advance(m_video, 5s);
    EXPECT_EQ(completions, 2);
}

TEST_F(MaterialControlsTest, InFullScreenTheBarHoldsTheProgressRowTheGapAndTheButtons) {
    MaterialControls *inline_ = play({}, 100s);
    m_controller->toggleFullScreen();
    settle();
    MaterialControls *controls = nullptr;
    // The inline set is still among the window's children, so the full-screen one is found by
    // leaving the inline one out and asking for a visible set.
    for (MaterialControls *found : m_window->findChildren<MaterialControls *>())
        if (found != inline_ && found->isVisible())
            controls = found;
    ASSERT_NE(controls, nullptr);
    advance(m_video, 400ms); // the controls show again after the switch
    ASSERT_TRUE(controls->bottomBarShown());

    // A widget's geometry() is relative to its own parent, so the rectangles are first mapped into
    // the coordinates of the controls. Only then can they be compared with each other.
    const auto inControls = [controls](QWidget *w) { return QRect(w->mapTo(controls, QPoint()), w->size()); };
    const QRect bar = inControls(controls->bottomBar());
    const QRect progress = inControls(controls->progressBar());
    const QRect expand = inControls(controls->expandButton());
    EXPECT_EQ(expand.height(), 72 + 15);
    EXPECT_GE(progress.height(), controls->progressBar()->sizeHint().height());
    EXPECT_TRUE(bar.contains(progress));
    EXPECT_TRUE(bar.contains(expand));
    // QRect::bottom() is top + height - 1, the last row inside. Adding 1 gives the first row below
    // the progress bar, and the difference is the number of empty rows between the two. For the
    // same reason the bar's last row is compared with height() - 1.
    EXPECT_EQ(expand.top() - (progress.bottom() + 1), 15);
    EXPECT_EQ(bar.bottom(), controls->height() - 1);

    // A drag where the progress row is drawn reaches it and seeks.
    const QPoint from(progress.left() + progress.width() / 10, progress.center().y());
    const QPoint to(progress.left() + progress.width() / 2, progress.center().y());
    // childAt() returns the innermost visible child at the point, which is what a press would hit.
    // Asserting that it is the progress bar shows that no other widget lies over the row and takes
    // the drag.
    QWidget *under = controls->childAt(from);
    ASSERT_EQ(under, static_cast<QWidget *>(controls->progressBar()));
    QTest::mousePress(under, Qt::LeftButton, {}, under->mapFrom(controls, from));
    // The move is built by hand so that it carries the left button as held down and no button as
    // its cause, which is how Qt reports a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(under->mapFrom(controls, to)),
                     QPointF(controls->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(under, &move);
    QTest::mouseRelease(under, Qt::LeftButton, {}, under->mapFrom(controls, to));
    settle();
    // The middle of the row stands for half of the 100 s video. The tolerance of 2 s leaves room
    // for rounding to whole pixels.
    EXPECT_NEAR(std::chrono::duration<double>(m_video->value().position).count(), 50.0, 2.0);
}

TEST_F(MaterialControlsTest, FreePreviewHintAtItsLimitsForANonMember) {
    MaterialControls *controls = play(vip(300s));
    // The rows run forward through one 300 s preview on the same controls, so their order matters.
    // The hint starts just after 3 s, its text is put away just after 9 s, and at 300 s both flags
    // fall back while the overlay takes over.
    struct Step {
        Time position;
        bool hint;
        bool textHidden;
        bool overlay;
    };
    // Exact microseconds: 3 s is not yet "more than 3 s".
    const Step steps[] = {
        {3s, false, false, false},     {3s + 1us, true, false, false}, {9s, true, false, false},
        {9s + 1us, true, true, false}, {299s, true, true, false},      {300s - 1us, true, true, false},
        {300s, false, false, true},
    };
    for (const Step &step : steps) {
        // Setting the position directly gives exact microseconds and lets no timer run, whereas
        // advance() cuts the timers' share to whole milliseconds and could not tell 3 s from 3 s +
        // 1 us for them.
        m_video->setPosition(step.position);
        settle();
        SCOPED_TRACE(step.position.count());
        EXPECT_EQ(controls->showFreePreviewHint(), step.hint);
        EXPECT_EQ(controls->hideFreePreviewText(), step.textHidden);
        EXPECT_EQ(controls->showOpenVipOverlay(), step.overlay);
        // The texts are compared just in the rows where they are displayed. The 300 s of free time
        // appear in them as 5 minutes.
        if (step.hint && !step.textHidden) {
            EXPECT_TRUE(controls->freePreviewText()->isVisibleTo(controls));
            EXPECT_EQ(controls->freePreviewText()->text(), u"试看5分钟，观看完整视频请"_s);
            EXPECT_EQ(controls->freePreviewButton()->text(), u"开通会员"_s);
        }
        if (step.textHidden) {
            EXPECT_FALSE(controls->freePreviewText()->isVisibleTo(controls));
        }
    }
    // The overlay stops the video at the end of the preview; playing again is put back there.
    ASSERT_TRUE(controls->openVipOverlay());
    EXPECT_EQ(controls->openVipOverlay()->message(), u"试看已结束，继续观看请开通VIP会员"_s);
    EXPECT_FALSE(m_video->value().isPlaying);
    EXPECT_EQ(m_video->value().position, 300s);
    m_video->seekTo(310s);
    m_video->play();
    settle();
    EXPECT_FALSE(m_video->value().isPlaying);
    EXPECT_EQ(m_video->value().position, 300s);

    // Not signed in: the login link, and both buttons lead to the login.
    ASSERT_TRUE(controls->openVipOverlay()->link()->isVisibleTo(controls));
    EXPECT_EQ(controls->openVipOverlay()->link()->text(), u"已是VIP会员？请登录观看 >"_s);
    tap(controls->openVipOverlay()->button());
    EXPECT_TRUE(jumped(u"mine/tologin"_s));
    // jumped() searches the whole log, so this shows that the purchase page has not been opened at
    // any point of the test.
    EXPECT_FALSE(jumped(u"mine/vipBuy"_s));
}

// The flags depend on what has been reached, not on the position alone. 10 s is past both limits,
// and going back to 1 s, where a fresh start would show no hint, leaves the hint up and its text
// put away.
TEST_F(MaterialControlsTest, SeekingBackBelowThreeSecondsKeepsTheHint) {
    MaterialControls *controls = play(vip(300s));
    m_video->setPosition(10s);
    settle();
    ASSERT_TRUE(controls->hideFreePreviewText());
    m_video->seekTo(1s);
    settle();
    EXPECT_TRUE(controls->showFreePreviewHint());
    EXPECT_TRUE(controls->hideFreePreviewText());
}

TEST_F(MaterialControlsTest, FreePreviewTextsAndTheOverlayWithoutAPreviewLength) {
    // Whole minutes are counted and the rest is dropped: 90 s reads as 1 minute, not 2.
    EXPECT_EQ(MaterialControls::freePreviewText(90s), u"试看1分钟，观看完整视频请"_s);
    EXPECT_EQ(MaterialControls::freePreviewText(std::nullopt), u"试看中，观看完整视频请"_s);

    MaterialControls *controls = play(vip(std::nullopt));
    EXPECT_TRUE(controls->showOpenVipOverlay());
    ASSERT_TRUE(controls->openVipOverlay());
    EXPECT_EQ(controls->openVipOverlay()->message(), u"开通会员观看完整版"_s);
    // 20 s is far past the 3 s at which a preview would bring its hint, but without a free time
    // there is no preview to announce.
    m_video->setPosition(20s);
    settle();
    EXPECT_FALSE(controls->showFreePreviewHint());
}

TEST_F(MaterialControlsTest, BecomingAMemberLiftsTheOpenVipOverlayAndPlaysAfter100Ms) {
    signIn();
    MaterialControls *controls = play(vip(300s));
    m_video->setPosition(300s);
    settle();
    ASSERT_TRUE(controls->showOpenVipOverlay());
    EXPECT_FALSE(m_video->value().isPlaying);
    // Signed in: no login link, and the button leads to the VIP purchase.
    EXPECT_FALSE(controls->openVipOverlay()->link()->isVisibleTo(controls));
    tap(controls->openVipOverlay()->button());
    EXPECT_TRUE(jumped(u"mine/vipBuy"_s));

    // The session is one shared instance, which this test changes directly. notifyListeners()
    // after the change is what tells the controls to look at the membership again.
    auto &session = ZLVUserInfoViewModel::shareInstance();
    session.setIsVip(true);
    session.notifyListeners();
    EXPECT_FALSE(controls->showOpenVipOverlay());
    // A null video moves the timers alone and leaves the position at 300 s. The overlay's flag has
    // already dropped with the notification, while playback waits for its own delay: still paused
    // at 99 ms, playing at 100 ms.
    advance(nullptr, 99ms);
    EXPECT_FALSE(m_video->value().isPlaying);
    advance(nullptr, 1ms);
    EXPECT_TRUE(m_video->value().isPlaying);
    EXPECT_FALSE(controls->openVipOverlay());
    // This plays 30 s beyond the former limit of 300 s, so neither the limit nor the pause that
    // came with it may take hold again.
    advance(m_video, 30s);
    EXPECT_FALSE(controls->showOpenVipOverlay());
    EXPECT_FALSE(controls->showFreePreviewHint());
    EXPECT_TRUE(m_video->value().isPlaying);
}

TEST_F(MaterialControlsTest, MembersAndOtherTypesGetNoMembershipHints) {
    signIn(true);
    MaterialControls *controls = play(vip(300s));
    // 400 s is past the hint's 3 s as well as the end of the 300 s preview, so a non-member would
    // have met the overlay by now.
    m_video->setPosition(400s);
    settle();
    EXPECT_FALSE(controls->showFreePreviewHint());
    EXPECT_FALSE(controls->showOpenVipOverlay());
    EXPECT_FALSE(controls->showPayOverlay());
}

TEST_F(MaterialControlsTest, PayOverlayFollowsNeedToPayWhateverTheMembership) {
    // A member still has to buy a pay video.
    signIn(true);
    int buys = 0;
    PavrikController::Options options;
    options.videoType = u"PAYVIDEO"_s;
    options.needToPay = true;
    options.onBuyVideo = [&] { ++buys; };
    MaterialControls *controls = play(std::move(options));
    ASSERT_TRUE(controls->showPayOverlay());
    ASSERT_TRUE(controls->payOverlay());
    EXPECT_EQ(controls->payOverlay()->message(), u"此内容需付费后观看"_s);
    EXPECT_FALSE(controls->payOverlay()->link()->isVisibleTo(controls));
    // Built while playing: paused and back at the start.
    EXPECT_FALSE(m_video->value().isPlaying);
    EXPECT_EQ(m_video->value().position, 0us);
    tap(controls->payOverlay()->button());
    EXPECT_EQ(buys, 1);

    // Bought: the next update lifts it.
    m_controller->setNeedToPay(false);
    // The flag has to be cleared before this call: play() brings the update on which the controls
    // read it again, and with the flag still set they would find the payment still due.
    m_controller->play();
    settle();
    EXPECT_FALSE(controls->showPayOverlay());
    EXPECT_TRUE(m_video->value().isPlaying);
}

TEST_F(MaterialControlsTest, PayOverlayForASignedOutUserHasTheLoginLink) {
    PavrikController::Options options;
    options.videoType = u"PAYVIDEO"_s;
    options.needToPay = true;
    MaterialControls *controls = play(std::move(options));
    ASSERT_TRUE(controls->payOverlay());
    ASSERT_TRUE(controls->payOverlay()->link()->isVisibleTo(controls));
    EXPECT_EQ(controls->payOverlay()->link()->text(), u"已购买？请登录观看 >"_s);
    tap(controls->payOverlay()->link());
    EXPECT_TRUE(jumped(u"mine/tologin"_s));
    // Without a buy action the button does nothing: no jump, the hint stays, the video waits.
    const qsizetype jumps = m_console->lines().filter(u"执行跳转---："_s).size();
    tap(controls->payOverlay()->button());
    // The login jump made above is already in the log, so the number of jumps is compared and not
    // whether there is one.
    EXPECT_EQ(m_console->lines().filter(u"执行跳转---："_s).size(), jumps);
    EXPECT_TRUE(controls->showPayOverlay());
    EXPECT_TRUE(controls->payOverlay()->isVisibleTo(controls));
    EXPECT_FALSE(m_video->value().isPlaying);

    // The same video type with needToPay left at its default: the type alone does not raise the
    // overlay. play() replaces the window below, so `controls` must not be touched after it.
    PavrikController::Options bought;
    bought.videoType = u"PAYVIDEO"_s;
    MaterialControls *free = play(std::move(bought));
    EXPECT_FALSE(free->showPayOverlay());
    EXPECT_TRUE(m_video->value().isPlaying);
}

TEST_F(MaterialControlsTest, SpeedSheetSetsTheSpeedAndTheCaption) {
    MaterialControls *controls = play();
    advance(m_video, 200ms);
    // The cases run in order on one player, and each starts from the speed the last one left,
    // which is how the dismissed sheet shows that 1.5 is kept. A row is an index into the speeds
    // 0.75, 1.0, 1.5 and 2.0 that newController() fills in. Normal speed has a word as its caption
    // instead of a number.
    struct Case {
        std::optional<int> row; // none: dismissed
        double speed;
        QString caption;
    };
    const Case cases[] = {
        {2, 1.5, u"1.5x"_s}, {std::nullopt, 1.5, u"1.5x"_s}, {0, 0.75, u"0.75x"_s}, {3, 2.0, u"2.0x"_s},
        {1, 1.0, u"倍数"_s},
    };
    for (const Case &c : cases) {
        tap(controls->speedButton());
        PlaybackSpeedDialog *sheet = speedSheet();
        ASSERT_TRUE(sheet);
        // The timer is stopped while the sheet is open, so the controls do not hide underneath it.
        EXPECT_FALSE(controls->hideTimerActive());
        // This asks whether a row is given, not what it is: row 0 is a tap like the others.
        if (c.row)
            tap(sheet->rows()[*c.row]);
        else
            tapAt(sheet->parentWidget(), {5, 5}); // the backdrop
        settle();
        EXPECT_FALSE(speedSheet());
        EXPECT_EQ(m_video->value().playbackSpeed, c.speed);
        EXPECT_EQ(controls->speedCaption(), c.caption);
        EXPECT_EQ(controls->speedButton()->text(), c.caption);
        // Playing: the 3 s start again.
        EXPECT_TRUE(controls->hideTimerActive());
    }
}

TEST_F(MaterialControlsTest, MuteSavesTheVolumeAndUnmuteWithoutOneUsesHalf) {
    MaterialControls *controls = play();
    advance(m_video, 200ms);
    // 0.8 differs from the 0.5 used when no volume was saved, so the value after unmuting tells
    // which of the two was applied.
    m_video->setVolume(0.8);
    settle();
    tap(controls->muteButton());
    EXPECT_EQ(m_video->value().volume, 0.0);
    EXPECT_EQ(controls->muteButton()->icon(), PavrikIcon::volumeOff);
    tap(controls->muteButton());
    EXPECT_EQ(m_video->value().volume, 0.8);

    m_video->setVolume(0.0);
    MaterialControls *fresh = play();
    // play() has put a new video into m_video, so the zero is set again on that one. It comes from
    // the video and not from the mute button, so these controls have saved no volume and unmuting
    // falls back to 0.5.
    m_video->setVolume(0.0);
    settle();
    tap(fresh->muteButton());
    EXPECT_EQ(m_video->value().volume, 0.5);
}

TEST_F(MaterialControlsTest, AFailedVideoShowsOnlyTheErrorIcon) {
    MaterialControls *controls = play();
    m_video->failPlayback(u"network"_s);
    settle();
    // isVisibleTo(controls) considers just what is hidden between the widget and `controls`, so
    // the answer does not depend on the window being on screen.
    EXPECT_TRUE(controls->errorIcon()->isVisibleTo(controls));
    EXPECT_FALSE(controls->innerLayer()->isVisibleTo(controls));
}

TEST_F(MaterialControlsTest, AudioItemsShowTheirCover) {
    PavrikController::Options options;
    options.audioCover = service().origin() + u"/img/cover.jpg"_s;
    MaterialControls *controls = play(std::move(options));
    ASSERT_TRUE(controls->audioCover());
    EXPECT_TRUE(controls->audioCover()->isVisibleTo(controls));

    // A null string counts as no cover: no cover widget is made and the getter gives null.
    PavrikController::Options empty;
    empty.audioCover = QString();
    EXPECT_FALSE(play(std::move(empty))->audioCover());
}

} // namespace
