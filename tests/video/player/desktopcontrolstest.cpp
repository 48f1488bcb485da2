/*
 * Plays a fake ten-minute video under the desktop controls and checks the option sheets, the
 * hiding of the bar, the buffering spinner and full screen. Each test starts with play(), which
 * fills the shared video and player pointers and returns the controls. From there tap presses a
 * widget and advance lets a span of time pass for the video and the timers. Most checks turn on
 * the hide timer: an open sheet stops it, and closing the sheet starts it again only while the
 * video plays.
 */
#include "tests/video/player/playertestfixture.h"
#include "video/pages/widget/player/animatedplaypause.h"
#include "video/pages/widget/player/centerplaybutton.h"
#include "video/pages/widget/player/materialdesktopcontrols.h"
#include "video/pages/widget/player/optionsdialog.h"
#include "video/pages/widget/player/pavrikiconbutton.h"
#include "video/pages/widget/player/playbackspeeddialog.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class DesktopControlsTest : public PlayerTest {
protected:
    MaterialDesktopControls *play() {
        // Forced before the player is built, so that it comes up with the desktop controls this
        // fixture looks for.
        ZlvThemePlatform::setOverrideForTesting(ZlvPlatformKind::windows);
        m_video = newVideo(10min);
        m_player = show(newController(m_video));
        MaterialDesktopControls *controls = controlsOf<MaterialDesktopControls>(m_player);
        EXPECT_TRUE(controls);
        advance(m_video, 200ms);
        return controls;
    }
    // Searches the whole window and returns the first visible sheet of the type, or null. Tests
    // use null as the sign that a sheet has closed.
    template <class Sheet> Sheet *sheet() {
        // A closed sheet may still be on its way out.
        for (Sheet *sheet : m_window->findChildren<Sheet *>()) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

    ZlvFakePhoneVideoController *m_video = nullptr;
    Pavrik *m_player = nullptr;
};

TEST_F(DesktopControlsTest, OptionsLeadToTheSpeedSheetWhichSetsTheSpeed) {
    MaterialDesktopControls *controls = play();
    EXPECT_TRUE(controls->bottomBarShown());
    EXPECT_EQ(controls->positionText(), u"00:00 / 10:00"_s);
    tap(controls->optionsButton());
    auto *options = sheet<OptionsDialog>();
    ASSERT_TRUE(options);
    // With the timer stopped, the bar cannot vanish while the user is still choosing.
    EXPECT_FALSE(controls->hideTimerActive());
    ASSERT_EQ(options->options().size(), 1);
    EXPECT_EQ(options->options().front().title, u"Playback speed"_s);
    EXPECT_EQ(options->options().front().iconData, PavrikIcon::speed);

    // Choosing the option closes this sheet and opens the speed sheet, so the row must not be used
    // afterwards.
    tap(options->rows().front());
    EXPECT_FALSE(sheet<OptionsDialog>());
    auto *speeds = sheet<PlaybackSpeedDialog>();
    ASSERT_TRUE(speeds);
    QStringList checks;
    for (const QWidget *row : speeds->rows())
        checks << (PlaybackSpeedDialog::rowIsChecked(row) ? u"x"_s : u"-"_s);
    // One row of four is checked, the second, for the speed in force at the start. The fourth row,
    // index 3, sets 2.0.
    EXPECT_EQ(checks, (QStringList{u"-"_s, u"x"_s, u"-"_s, u"-"_s}));
    tap(speeds->rows()[3]);
    EXPECT_FALSE(sheet<PlaybackSpeedDialog>());
    EXPECT_EQ(m_video->value().playbackSpeed, 2.0);
    EXPECT_TRUE(controls->hideTimerActive());
}

TEST_F(DesktopControlsTest, CancelClosesTheOptionsAndAPlayingVideoHidesTheBarAgain) {
    MaterialDesktopControls *controls = play();
    tap(controls->optionsButton());
    ASSERT_TRUE(sheet<OptionsDialog>());
    // Cancel is a row but not an option: options() counts one entry here, while rows() ends with
    // this extra one.
    tap(sheet<OptionsDialog>()->rows().back()); // "Cancel"
    EXPECT_FALSE(sheet<OptionsDialog>());
    EXPECT_TRUE(controls->hideTimerActive());
    advance(m_video, 3s);
    EXPECT_TRUE(controls->hideStuff());
}

TEST_F(DesktopControlsTest, WhilePausedAClosedSheetLeavesTheBarWithoutAHideTimer) {
    MaterialDesktopControls *controls = play();
    tap(controls->playPauseButton());
    EXPECT_FALSE(m_video->value().isPlaying);
    EXPECT_FALSE(controls->playPauseIcon()->playing());
    tap(controls->optionsButton());
    tap(sheet<OptionsDialog>()->rows().back());
    EXPECT_FALSE(controls->hideTimerActive());
    // Far longer than the three seconds after which the bar hides in the test above, so a timer
    // left running would show up here.
    advance(m_video, 10s);
    EXPECT_FALSE(controls->hideStuff());
    tap(controls->playPauseButton());
    EXPECT_TRUE(m_video->value().isPlaying);
    EXPECT_TRUE(controls->playPauseIcon()->playing());
}

TEST_F(DesktopControlsTest, BufferingShowsTheSpinnerInsteadOfTheCentreButton) {
    MaterialDesktopControls *controls = play();
    // isVisibleTo asks about the button relative to the controls, so the result does not depend on
    // whether the window itself is on screen.
    EXPECT_TRUE(controls->hitArea()->isVisibleTo(controls));
    m_video->setBuffering(true);
    settle();
    EXPECT_TRUE(controls->showLoading());
    EXPECT_FALSE(controls->hitArea()->isVisibleTo(controls));
    m_video->setBuffering(false);
    settle();
    EXPECT_TRUE(controls->hitArea()->isVisibleTo(controls));
}

TEST_F(DesktopControlsTest, TheExpandButtonOpensAndClosesFullScreen) {
    MaterialDesktopControls *controls = play();
    tap(controls->expandButton());
    EXPECT_TRUE(m_player->fullScreenShown());
    // Opening full screen hides the inline controls at once; they return only when the expand
    // timer fires.
    EXPECT_TRUE(controls->hideStuff());
    advance(nullptr, 300ms); // the expand timer shows the controls again
    EXPECT_FALSE(controls->hideStuff());
    // Full screen brings its own set of controls while the inline set stays alive, hence two. The
    // last one found is used to leave full screen.
    auto all = m_window->findChildren<MaterialDesktopControls *>();
    ASSERT_EQ(all.size(), 2);
    tap(all.back()->expandButton());
    // Closing is not finished when tap returns, so the test waits up to two seconds for it before
    // checking the window.
    ZLV_WAIT_FOR(!m_player->fullScreenShown(), 2000);
    EXPECT_EQ(m_window->depth(), 1);
}

} // namespace
