/*
 * Tests the phone video controller interface through its two implementations. The fake is driven
 * by scripted values and a manual clock, so its positions can be checked exactly; the libVLC one
 * plays clips from a local sample service, and its state is waited for. In both, a call returns
 * first and its completion arrives later through the event loop, so the tests pass Recorder
 * callbacks and read the outcome from value(). Disposal must drop completions that are still
 * pending.
 */
#include "platform/media/zlvfakephonevideocontroller.h"
#include "platform/media/zlvvlcphonevideocontroller.h"
#include "platform/media/zlvvlcplayer.h"
#include "platform/media/zlvvlcsurface.h"
#include "sample-service/lib/zlvsampleclips.h"
#include "sample-service/lib/zlvsampleservice.h"
#include "tests/support/zlvshortclip.h"
#include "zlvmediatestsupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kAddress = u"https://cdn.example.com/v.mp4"_s;

// Counts completions and notifications so the tests can wait for them.
struct Recorder {
    int done = 0;
    int notified = 0;
    // The callback keeps the address of this Recorder, so the Recorder has to stay alive and in
    // place while a completion can still run.
    ZlvPhoneVideoController::Done callback() {
        return [this] { ++done; };
    }
};

} // namespace

TEST(ZlvPhoneVideoValue, AspectRatioFallsBackToOneWithoutASize) {
    ZlvPhoneVideoValue value;
    EXPECT_EQ(value.aspectRatio(), 1.0);
    EXPECT_FALSE(value.hasError());
    value.size = QSize(1280, 720);
    EXPECT_DOUBLE_EQ(value.aspectRatio(), 16.0 / 9.0);
    // A height of zero would mean a division by zero, so such a size counts as no size and gives
    // 1.0.
    value.size = QSize(720, 0);
    EXPECT_EQ(value.aspectRatio(), 1.0);
}

TEST(ZlvFakePhoneVideoController, InitialisesOnTheNextTurnWithTheScriptedValues) {
    ZlvFakePhoneVideoController video(kAddress);
    video.setScriptedDuration(90s);
    video.setScriptedSize(QSize(720, 1280));
    Recorder recorder;
    video.addListener(&video, [&] { ++recorder.notified; });
    video.initialise(recorder.callback());
    video.initialise(recorder.callback()); // a second caller waits for the same initialisation
    // Never inside the call.
    EXPECT_EQ(recorder.done, 0);
    EXPECT_FALSE(video.value().isInitialized);
    // Two callers share one initialisation: both callbacks run, making done 2, while the listener
    // is told once.
    ZLV_WAIT_FOR(recorder.done == 2, kWaitMs);
    EXPECT_TRUE(video.value().isInitialized);
    EXPECT_EQ(video.value().duration, 90s);
    EXPECT_EQ(video.value().size, QSize(720, 1280));
    EXPECT_EQ(recorder.notified, 1);
    EXPECT_EQ(video.address(), kAddress);
}

TEST(ZlvFakePhoneVideoController, ManualInitialisationAndScriptedFailure) {
    ZlvFakePhoneVideoController video(kAddress);
    video.setManualInitialisation(true);
    video.setScriptedFailure(u"boom"_s);
    Recorder recorder;
    video.initialise(recorder.callback());
    // Runs the event loop for 50 ms to show that nothing completes by itself in manual mode.
    EXPECT_FALSE(QTest::qWaitFor([&] { return recorder.done > 0; }, 50));
    video.finishInitialisation();
    // A failed initialisation completes its callback too, so a caller has to look at value() to
    // tell success from failure.
    ZLV_WAIT_FOR(recorder.done == 1, kWaitMs);
    EXPECT_FALSE(video.value().isInitialized);
    EXPECT_TRUE(video.value().hasError());
    EXPECT_EQ(video.value().errorDescription, u"boom"_s);
}

TEST(ZlvFakePhoneVideoController, ManualClockMovesThePositionOnlyWhilePlaying) {
    ZlvFakePhoneVideoController video(kAddress);
    video.setScriptedDuration(10s);
    video.setManualInitialisation(true);
    video.initialise();
    video.finishInitialisation();

    video.advance(1s); // paused: nothing moves
    EXPECT_EQ(video.value().position, 0us);
    video.play();
    EXPECT_TRUE(video.value().isPlaying);
    video.advance(1s);
    EXPECT_EQ(video.value().position, 1s);
    video.setPlaybackSpeed(1.5);
    video.advance(1s);
    // One second at normal speed and one at 1.5 times make 1000 + 1500 = 2500 ms.
    EXPECT_EQ(video.value().position, 2500ms);
    video.pause();
    video.advance(5s);
    EXPECT_EQ(video.value().position, 2500ms);
    // elapsed() also counts time that passed while paused: 1 + 1 + 1 + 5 = 8 s.
    EXPECT_EQ(video.elapsed(), 8s);
    // Exact to the microsecond (2 µs at 1.5 times).
    video.play();
    // 2 µs at 1.5 times adds 3 µs to the 2500000 µs reached so far.
    video.advance(2us);
    EXPECT_EQ(video.value().position, 2500003us);
    video.seekTo(2500ms);
    video.pause();

    // The end: stops there; play starts again from zero.
    video.play();
    // 60 s at 1.5 times is 90 s of video, far more than the 7.5 s left, so the position stops at
    // the duration of 10 s.
    video.advance(60s);
    EXPECT_EQ(video.value().position, 10s);
    EXPECT_FALSE(video.value().isPlaying);
    video.play();
    EXPECT_EQ(video.value().position, 0us);

    // Looping wraps around instead: 12 s at 1.5 times is 18 s of video, 8 s into the second round.
    video.setLooping(true);
    video.advance(12s);
    EXPECT_EQ(video.value().position, 8s);
    EXPECT_TRUE(video.value().isPlaying);
}

TEST(ZlvFakePhoneVideoController, SettersClampAndEveryCallIsRecorded) {
    ZlvFakePhoneVideoController video(kAddress);
    video.setScriptedDuration(5s);
    video.setManualInitialisation(true);
    video.initialise();
    // No wait follows, so the scripted duration must be in place when this returns; the seek to 9
    // s below is cut to 5 s at once.
    video.finishInitialisation();
    video.clearCalls();

    video.setLooping(false);
    video.seekTo(9s);
    EXPECT_EQ(video.value().position, 5s);
    video.seekTo(-5us);
    EXPECT_EQ(video.value().position, 0us);
    video.setVolume(3.0);
    EXPECT_EQ(video.value().volume, 1.0);
    video.setVolume(0.0);
    EXPECT_EQ(video.value().volume, 0.0);
    video.setPlaybackSpeed(0.75);
    // The refused speed leaves 0.75 in place, yet the call still appears in the record below.
    video.setPlaybackSpeed(-1.0); // not a speed
    EXPECT_EQ(video.value().playbackSpeed, 0.75);
    video.setBuffering(true);
    video.setBuffered({{0us, 3s}});
    EXPECT_TRUE(video.value().isBuffering);
    EXPECT_EQ(video.value().buffered, (QList<ZlvPhoneVideoValue::Range>{{0us, 3s}}));
    video.play();
    // A playback failure both ends playing and stores the description.
    video.failPlayback(u"network"_s);
    EXPECT_FALSE(video.value().isPlaying);
    EXPECT_EQ(video.value().errorDescription, u"network"_s);

    // Arguments are recorded as passed, before clamping, with seeks in microseconds: 9 s is
    // written as 9000000 although the position became 5 s. setBuffering, setBuffered and
    // failPlayback steer the fake and do not appear.
    EXPECT_EQ(video.calls(), (QStringList{u"setLooping false"_s, u"seekTo 9000000"_s, u"seekTo -5"_s,
                                          u"setVolume 3"_s, u"setVolume 0"_s, u"setPlaybackSpeed 0.75"_s,
                                          u"setPlaybackSpeed -1"_s, u"play"_s}));
}

TEST(ZlvFakePhoneVideoController, DisposeStopsAndDropsPendingCompletions) {
    auto video = std::make_unique<ZlvFakePhoneVideoController>(kAddress);
    Recorder recorder;
    video->initialise(recorder.callback());
    video->play(recorder.callback());
    video->dispose();
    // A second dispose does nothing, which the single "dispose" entry in the calls confirms.
    video->dispose();
    EXPECT_TRUE(video->isDisposed());
    EXPECT_FALSE(video->value().isPlaying);
    // Calls after the dispose change no state, and their callbacks are dropped as well.
    video->play(recorder.callback());
    video->seekTo(100ms, recorder.callback());
    EXPECT_FALSE(video->value().isPlaying);
    EXPECT_EQ(video->calls().count(u"dispose"_s), 1);
    // Completions queued before the dispose, and those of a deleted controller, never run.
    auto other = std::make_unique<ZlvFakePhoneVideoController>(kAddress);
    other->play(recorder.callback());
    other.reset();
    // Both controllers report to the same recorder, so this one wait covers the disposed and the
    // deleted one.
    EXPECT_FALSE(QTest::qWaitFor([&] { return recorder.done > 0; }, 100));
}

TEST(ZlvFakePhoneVideoController, ListenersCanBeRemovedAndDieWithTheirContext) {
    ZlvFakePhoneVideoController video(kAddress);
    int first = 0;
    int second = 0;
    // The first listener is removed by hand, the second goes with its context at the end of the
    // scope. play() reaches both and the later pause() neither, so both counts stay at 1.
    const auto connection = video.addListener(&video, [&] { ++first; });
    {
        QObject context;
        video.addListener(&context, [&] { ++second; });
        video.play();
    }
    video.removeListener(connection);
    video.pause();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(ZlvPhoneVideoController, FactoryGivesTheLibVlcControllerUnlessATestInstalledOne) {
    ZlvMediaTestSupport::ensureSilentEngine();
    auto real = ZlvPhoneVideoController::create(kAddress);
    EXPECT_NE(dynamic_cast<ZlvVlcPhoneVideoController *>(real.get()), nullptr);

    // The installed factory outlives this object scope, so it has to be reset before the test
    // ends; otherwise later calls of create() would still give fakes.
    ZlvPhoneVideoController::setFactoryForTesting(
        [](const QString &address) { return std::make_unique<ZlvFakePhoneVideoController>(address); });
    auto fake = ZlvPhoneVideoController::create(kAddress);
    EXPECT_NE(dynamic_cast<ZlvFakePhoneVideoController *>(fake.get()), nullptr);
    EXPECT_EQ(fake->address(), kAddress);
    ZlvPhoneVideoController::resetForTesting();
    EXPECT_NE(dynamic_cast<ZlvVlcPhoneVideoController *>(ZlvPhoneVideoController::create(kAddress).get()),
              nullptr);
}

class ZlvVlcPhoneVideoControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZlvMediaTestSupport::ensureSilentEngine();
        // Port 0 lets the system pick a free port, which is why the tests build their addresses
        // from the service. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(m_service.listen(0));
    }
    // As a member of the fixture the service outlives the controllers, which are locals of the
    // test bodies.
    ZlvSampleService m_service;
};

TEST_F(ZlvVlcPhoneVideoControllerTest, InitialisesWithoutPlayingThenPlaysAndSeeks) {
    ZlvVlcPhoneVideoController video(zlv::test::serveShortClip(m_service));
    Recorder recorder;
    video.initialise(recorder.callback());
    ZLV_WAIT_FOR(recorder.done == 1, kWaitMs);
    // This is a copy, because the size can change once a picture is decoded; later checks compare
    // against the values known at initialisation.
    const auto initialised = video.value();
    EXPECT_TRUE(initialised.isInitialized) << initialised.errorDescription.toStdString();
    EXPECT_GT(initialised.duration, 2s);
    EXPECT_FALSE(initialised.size.isEmpty());
    EXPECT_FALSE(initialised.isPlaying);
    // No frame has been shown yet, so the duration and size above did not come from playback.
    EXPECT_EQ(video.player()->frameCount(), 0u);

    // The view has no parent, so the unique_ptr owns it. It is declared after the controller and
    // is therefore destroyed before it.
    std::unique_ptr<QWidget> view(video.createVideoView(nullptr));
    EXPECT_NE(dynamic_cast<ZlvVlcSurface *>(view.get()), nullptr);

    video.setLooping(false);
    video.play(recorder.callback());
    // Waiting for a position past 300 ms gives the decoder time to deliver the first picture,
    // which the size and frame checks below rely on.
    ZLV_WAIT_FOR(video.value().isPlaying && video.value().position > 300ms, kWaitMs);
    // The parser's size is the coded one; the first decoded picture gives the shown one.
    EXPECT_EQ(video.value().size, video.player()->videoSize());
    // The tolerance covers padding in the coded size: 1920x1088 gives about 1.765 and 1920x1080
    // about 1.778.
    EXPECT_NEAR(video.value().aspectRatio(), initialised.aspectRatio(), 0.2);
    EXPECT_FALSE(video.value().buffered.isEmpty());
    EXPECT_GT(video.player()->frameCount(), 0u);

    video.setVolume(0.0);
    EXPECT_EQ(video.value().volume, 0.0);
    // value() takes the new volume at once while the player follows later, so the player's side is
    // waited for.
    ZLV_WAIT_FOR(video.player()->volume() == 0.0, kWaitMs);
    video.setPlaybackSpeed(2.0);
    ZLV_WAIT_FOR(video.player()->rate() == 2.0, kWaitMs);

    video.pause();
    ZLV_WAIT_FOR(!video.value().isPlaying, kWaitMs);
    video.seekTo(99999ms);
    // The seek is cut to the duration and visible at once, without waiting for the player.
    EXPECT_EQ(video.value().position, initialised.duration);
    video.seekTo(0us);
    video.play();
    // The duration is above 2 s, so a position still standing at the end could not satisfy the
    // 1500 ms bound.
    ZLV_WAIT_FOR(video.value().isPlaying && video.value().position < 1500ms, kWaitMs);

    // The end of the clip: stopped at the end, as the phone controls expect it.
    ZLV_WAIT_FOR(!video.value().isPlaying && video.value().position >= video.value().duration, kWaitMs);

    video.dispose();
    EXPECT_TRUE(video.player()->isReleased());
}

TEST_F(ZlvVlcPhoneVideoControllerTest, InitialisationFailuresCarryAnErrorDescription) {
    // One address has a scheme other than http, the other is an http address with no clip behind
    // it. Both must complete the callback and leave an error instead of staying silent.
    for (const QString &address :
         QStringList{u"file:///etc/passwd"_s, m_service.origin() + u"/media/missing.mp4"_s}) {
        ZlvVlcPhoneVideoController video(address);
        Recorder recorder;
        video.initialise(recorder.callback());
        ZLV_WAIT_FOR(recorder.done == 1, kWaitMs);
        EXPECT_FALSE(video.value().isInitialized) << address.toStdString();
        EXPECT_TRUE(video.value().hasError()) << address.toStdString();
    }
}

TEST_F(ZlvVlcPhoneVideoControllerTest, ParsesThroughTheRelaySoARedirectToALocalFileIsNotFollowed) {
    // The clip as a local file, which the server's answer points to.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString local = dir.filePath(u"local.mp4"_s);
    // The target is a real clip: if the redirect were followed, initialisation could succeed and
    // the checks below would notice. With a missing file they would pass either way.
    ASSERT_TRUE(QFile::copy(ZlvSampleClips::defaultFolder() + u"/sample-ld.mp4"_s, local));
    const QString path = u"/media/moved.mp4"_s;
    ZlvMediaTestSupport::addRedirect(m_service, path, QUrl::fromLocalFile(local).toEncoded());

    // The capture starts before the controller exists, so a message logged during initialisation
    // is not missed.
    ZlvConsoleCapture console;
    ZlvVlcPhoneVideoController video(m_service.origin() + path);
    Recorder recorder;
    video.initialise(recorder.callback());
    ZLV_WAIT_FOR(recorder.done == 1, kWaitMs);
    // Nothing plays yet: the request the server saw is the parser's.
    EXPECT_FALSE(m_service.requests(path).isEmpty());
    EXPECT_TRUE(
        console.contains(u"media relay: refused a server redirect to an address with the scheme \"file\""_s));
    EXPECT_FALSE(video.value().isInitialized);
    EXPECT_EQ(video.value().duration, 0us);
    EXPECT_TRUE(video.value().hasError());
    EXPECT_EQ(video.player()->frameCount(), 0u);
}

TEST_F(ZlvVlcPhoneVideoControllerTest, DisposedWhileInitialisingCompletesNothing) {
    // Declared outside the inner scope, so a completion that came after the controller's end would
    // be counted here and fail the test.
    Recorder recorder;
    {
        ZlvVlcPhoneVideoController video(m_service.origin() + u"/media/sample-hd.mp4"_s);
        video.initialise(recorder.callback());
    }
    EXPECT_FALSE(QTest::qWaitFor([&] { return recorder.done > 0; }, 300));
}
