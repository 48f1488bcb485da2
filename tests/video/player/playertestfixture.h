/*
 * Builds the player that the player tests share and gives them the means to drive it. newVideo(),
 * newController() and show() are called in that order, and advance(), settle(), tap() and tapAt()
 * then move time and send input. The fixture owns the videos, the controllers and the window, and
 * tests get raw pointers: videos and controllers last until TearDown(), but another show()
 * destroys the previous window with its widgets. The platform overrides and the timer clock are
 * global, so they are set before each test and put back after it.
 */
#pragma once

// The phone player on a fake video with a manual clock: every timer of the player waits for
// advance(), which also moves the video. The platform is a phone unless a test says otherwise.
#include "platform/core/zlvthemeplatform.h"
#include "platform/core/zlvtimer.h"
#include "platform/media/zlvfakephonevideocontroller.h"
#include "platform/services/zlvsystemchrome.h"
#include "platform/services/zlvwakelock.h"
#include "platform/ui/zlvnavigator.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "tests/video/videotestfixture.h"
#include "video/pages/widget/player/adaptivecontrols.h"
#include "video/pages/widget/player/pavrik.h"
#include "video/pages/widget/player/pavrikcontroller.h"
#include "video/pages/widget/player/playerwithcontrols.h"

#include <QApplication>
#include <QPointer>

#include <chrono>
#include <memory>

class PlayerTest : public VideoTest {
protected:
    using Time = ZlvPhoneVideoValue::Time;

    void SetUp() override {
        VideoTest::SetUp();
        ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
        ZlvThemePlatform::setOverrideForTesting(std::nullopt);
        ZlvTimer::setManualClockForTesting(true);
        ZlvSystemChrome::resetForTesting();
        ZlvWakeLock::resetForTesting();
        ZLVMethodChannel::resetForTesting();
    }
    void TearDown() override {
        // Users go before what they use: the widgets point at controllers and the controllers at
        // videos, so the window is destroyed first and the videos last.
        m_window.reset();
        m_controllers.clear();
        m_videos.clear();
        ZlvTimer::setManualClockForTesting(false);
        ZlvThemePlatform::setOverrideForTesting(std::nullopt);
        ZlvSystemChrome::resetForTesting();
        ZlvWakeLock::resetForTesting();
        ZLVMethodChannel::resetForTesting();
        VideoTest::TearDown();
    }

    // A fake video of `duration`, already initialised unless `initialised` is false.
    ZlvFakePhoneVideoController *newVideo(Time duration = std::chrono::minutes(10), bool initialised = true) {
        auto video =
            std::make_unique<ZlvFakePhoneVideoController>(QStringLiteral("https://clips.test/a.mp4"));
        video->setScriptedDuration(duration);
        // Initialisation now waits for finishInitialisation(), which lets a test hold a video in
        // the state before it.
        video->setManualInitialisation(true);
        if (initialised) {
            video->initialise();
            video->finishInitialisation();
        }
        // When the vector grows it moves the owning pointers and not the videos, so pointers
        // handed out earlier stay valid.
        m_videos.push_back(std::move(video));
        return m_videos.back().get();
    }
    PavrikController *newController(ZlvFakePhoneVideoController *video,
                                    PavrikController::Options options = {}) {
        options.videoController = video;
        if (options.playbackSpeeds.isEmpty())
            options.playbackSpeeds = {0.75, 1.0, 1.5, 2.0};
        m_controllers.push_back(std::make_unique<PavrikController>(std::move(options)));
        settle();
        return m_controllers.back().get();
    }
    // A window whose navigator shows a Pavrik view of `controller`.
    Pavrik *show(PavrikController *controller, QSize size = {640, 360}) {
        m_window = std::make_unique<ZlvNavigator>();
        m_window->resize(size);
        // The navigator's builder writes to this local by reference, so it has to run before
        // show() returns. QPointer turns null if the view is deleted meanwhile, and the caller
        // then gets null instead of a dangling pointer.
        QPointer<Pavrik> created;
        m_window->setHome([&created, controller](QWidget *context) {
            created = new Pavrik(controller, context);
            return created.data();
        });
        m_window->start();
        m_window->show();
        settle();
        return created;
    }
    template <class Controls> Controls *controlsOf(QWidget *player) {
        const auto found = player->findChildren<Controls *>();
        return found.isEmpty() ? nullptr : found.constFirst();
    }
    // Moves the manual clock: first the video, then every player timer.
    void advance(ZlvFakePhoneVideoController *video, Time time) {
        if (video)
            video->advance(time);
        // The cast drops fractions of a millisecond: a step of 1500 us moves the video by all of
        // it and the timers by 1 ms. With a null video just the timers move.
        ZlvTimer::advanceForTesting(std::chrono::duration_cast<std::chrono::milliseconds>(time));
        settle();
    }
    static void settle() {
        // Handling an event can post further ones, so the queue is worked through several times.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // A tap where a person would tap: on the innermost child there that takes pointer events.
    static void tapAt(QWidget *root, QPoint local) {
        QWidget *target = root->childAt(local);
        if (!target)
            target = root;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(root, local));
        settle();
    }
    static void tap(QWidget *widget) {
        // A null widget is recorded as a failure and ends tap() alone. The calling test goes on.
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
    }
    bool jumped(const QString &path) const {
        return m_console->contains(QStringLiteral("执行跳转---：") + ZLVNativeRouteUtils::routePrefix() +
                                   path);
    }

    std::vector<std::unique_ptr<ZlvFakePhoneVideoController>> m_videos;
    std::vector<std::unique_ptr<PavrikController>> m_controllers;
    std::unique_ptr<ZlvNavigator> m_window;
};
