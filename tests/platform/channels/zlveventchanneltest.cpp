/*
 * Runs an event channel between two connected in-process messengers, one as the program and one as
 * the native side. The program side subscribes, which reaches the recording stream as a listen
 * call and hands it a sink; what the test pushes into that sink comes back through the
 * subscription's callbacks. Delivery happens within the call, so the tests check results at once
 * without an event loop. A stream has to be installed before listening, except where its absence
 * is the point.
 */
#include "platform/channels/zlveventchannel.h"
#include "platform/channels/zlvinprocessmessenger.h"
#include "platform/channels/zlvplatformmethodchannel.h"
#include "tests/platform/channels/zlvmessengerpair.h"
#include "tests/support/zlvconsolecapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// A native stream that keeps its sink and records what it was asked.
class RecordingStream final : public ZlvStreamHandler {
public:
    // Kept outside the stream because the channel takes ownership of the handler; the tests read
    // the record through a pointer and it must outlive the stream.
    struct Log {
        int listens = 0;
        int cancels = 0;
        ZlvCodecValue listenArguments;
        ZlvEventSink *sink = nullptr; // the newest
        // Holds on to replaced sinks too, so a test can still ask an old one whether it is active
        // after the stream was restarted.
        std::vector<std::unique_ptr<ZlvEventSink>> sinks;
        // When set before listening, onListen answers with this error instead of accepting.
        std::optional<ZlvStreamError> refuseListen;
    };

    explicit RecordingStream(Log *log)
        : m_log(log) {}

    std::optional<ZlvStreamError> onListen(const ZlvCodecValue &arguments,
                                           std::unique_ptr<ZlvEventSink> events) override {
        ++m_log->listens;
        m_log->listenArguments = arguments;
        m_log->sink = events.get();
        // The raw pointer is taken before this move, since the parameter is empty afterwards.
        m_log->sinks.push_back(std::move(events));
        return m_log->refuseListen;
    }
    std::optional<ZlvStreamError> onCancel(const ZlvCodecValue &) override {
        ++m_log->cancels;
        return std::nullopt;
    }

private:
    Log *m_log;
};

class ZlvEventChannelTest : public ::testing::Test {
protected:
    void installStream() { nativeChannel().setStreamHandler(std::make_unique<RecordingStream>(&m_log)); }
    std::unique_ptr<ZlvEventSubscription> listen(const ZlvCodecValue &arguments = {}) {
        // Counts or stores each kind of callback in the fixture. The callbacks capture this, so a
        // subscription should not outlive the fixture.
        return programChannel().receiveBroadcastStream(
            [this](const ZlvCodecValue &event) { m_events.push_back(event); },
            [this](const ZlvStreamError &error) { m_errors.push_back(error); }, [this] { ++m_done; },
            arguments);
    }
    // Returns a fresh channel object on each call. The stream and the subscriptions carry on after
    // that temporary is gone; the messenger and the channel name are what tie the two sides
    // together.
    ZlvEventChannel programChannel() {
        return ZlvEventChannel(&m_program, QStringLiteral("zlv/eventMedalWear"));
    }
    ZlvEventChannel nativeChannel() {
        return ZlvEventChannel(&m_native, QStringLiteral("zlv/eventMedalWear"));
    }

    // Declared before the two references below, which are bound to its members when the fixture is
    // built.
    ZlvMessengerPair m_pair;
    ZlvInProcessMessenger &m_program = m_pair.program;
    ZlvInProcessMessenger &m_native = m_pair.native;
    RecordingStream::Log m_log;
    std::vector<ZlvCodecValue> m_events;
    std::vector<ZlvStreamError> m_errors;
    int m_done = 0;
};
} // namespace

TEST_F(ZlvEventChannelTest, EventsArriveUntilCancelled) {
    installStream();
    auto subscription = listen(ZlvCodecValue("args"));
    ASSERT_EQ(m_log.listens, 1);
    EXPECT_EQ(m_log.listenArguments, ZlvCodecValue("args"));
    ASSERT_NE(m_log.sink, nullptr);

    ZlvCodecMap message{{ZlvCodecValue("messageName"), ZlvCodecValue("kVideoStop")},
                        {ZlvCodecValue("body"), ZlvCodecValue(ZlvCodecMap{})}};
    m_log.sink->success(ZlvCodecValue(message));
    m_log.sink->success(ZlvCodecValue(std::int32_t{3}));
    ASSERT_EQ(m_events.size(), 2u);
    EXPECT_EQ(m_events[0], ZlvCodecValue(message));
    EXPECT_EQ(m_events[1], ZlvCodecValue(std::int32_t{3}));

    subscription->cancel();
    EXPECT_EQ(m_log.cancels, 1);
    EXPECT_FALSE(m_log.sink->isActive());
    // A cancelled sink may still be called: the event is dropped, and the count stays at 2.
    m_log.sink->success(ZlvCodecValue(std::int32_t{4}));
    EXPECT_EQ(m_events.size(), 2u);
    subscription.reset();
    // Destroying a subscription cancels it too, but after an explicit cancel no second request is
    // sent.
    EXPECT_EQ(m_log.cancels, 1);
}

TEST_F(ZlvEventChannelTest, ErrorEventsAreReportedAndTheStreamGoesOn) {
    installStream();
    auto subscription = listen();
    // Installed after listening, so only output from the error event is captured.
    ZlvConsoleCapture console;
    m_log.sink->error(QStringLiteral("E"), QStringLiteral("medal failed"));
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_EQ(m_errors[0].code, QStringLiteral("E"));
    EXPECT_EQ(m_errors[0].message, QStringLiteral("medal failed"));
    EXPECT_TRUE(console.contains(QStringLiteral("medal failed")));
    // An error does not end the stream; the next event still arrives.
    m_log.sink->success(ZlvCodecValue(true));
    EXPECT_EQ(m_events.size(), 1u);
}

TEST_F(ZlvEventChannelTest, EndOfStreamIsDoneAndTheSinkFallsSilent) {
    installStream();
    auto subscription = listen();
    m_log.sink->endOfStream();
    EXPECT_EQ(m_done, 1);
    // The sink object still exists after the end of the stream, but what is sent to it no longer
    // reaches the listener.
    m_log.sink->success(ZlvCodecValue(true));
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ZlvEventChannelTest, ARefusedListenIsReported) {
    // Set before the listen call, because onListen reads it at that moment.
    m_log.refuseListen = ZlvStreamError{QStringLiteral("denied"), QStringLiteral("no medals"), {}};
    installStream();
    ZlvConsoleCapture console;
    auto subscription = listen();
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_EQ(m_errors[0].code, QStringLiteral("denied"));
    EXPECT_TRUE(console.contains(QStringLiteral("zlv/eventMedalWear")));
    // The refused stream did get a sink, but it is inactive, so a native side that ignores its own
    // refusal cannot deliver events.
    EXPECT_FALSE(m_log.sink->isActive());
}

TEST_F(ZlvEventChannelTest, NoNativeSideIsOneDebugLineAndDeliversNothing) {
    // No stream is installed here, so the listen call finds nobody to answer it and the listener
    // gets not_implemented through its error callback.
    ZlvConsoleCapture console;
    auto subscription = listen();
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_EQ(m_errors[0].code, QStringLiteral("not_implemented"));
    // The desktop has no native side: that is no fault worth a warning at every start.
    EXPECT_TRUE(ZlvConsoleCapture::linesOf(QtWarningMsg).isEmpty());
    const QStringList debug = ZlvConsoleCapture::linesOf(QtDebugMsg);
    ASSERT_EQ(debug.size(), 1);
    EXPECT_TRUE(debug[0].contains(QStringLiteral("zlv/eventMedalWear")));
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ZlvEventChannelTest, ListeningAgainRestartsTheStream) {
    installStream();
    // Subscriptions of this side share one stream, so the second "listen" is sent by hand.
    const ZlvPlatformMethodChannel raw(&m_program, QStringLiteral("zlv/eventMedalWear"));
    raw.invokeMethod(QStringLiteral("listen"));
    // Saved now because the second listen overwrites the pointer in the log.
    ZlvEventSink *firstSink = m_log.sink;
    raw.invokeMethod(QStringLiteral("listen"));
    EXPECT_EQ(m_log.listens, 2);
    // The second listen first cancels the running stream and then starts a new one: two listens,
    // one cancel, and only the newer sink active.
    EXPECT_EQ(m_log.cancels, 1);
    EXPECT_FALSE(firstSink->isActive());
    EXPECT_TRUE(m_log.sink->isActive());
}

TEST_F(ZlvEventChannelTest, CancelWithoutListenIsAnError) {
    installStream();
    std::optional<ZlvMethodResponse> response;
    ZlvPlatformMethodChannel(&m_program, QStringLiteral("zlv/eventMedalWear"))
        .invokeMethod(QStringLiteral("cancel"), {}, [&](const ZlvMethodResponse &r) { response = r; });
    // Checks first that an answer came at all, as the optional stays empty if the callback has not
    // run.
    ASSERT_TRUE(response && response->isError());
    // The request is refused before it reaches the stream's handler.
    EXPECT_EQ(m_log.cancels, 0);
}

// Once its messenger has gone, a subscription does nothing: no "cancel" goes anywhere, no callback
// runs, and a new messenger that took the old one's address (a pair made again in the same place)
// and its streams are left alone.
TEST(ZlvEventSubscription, MayOutliveItsMessenger) {
    const QString channel = QStringLiteral("e");
    int oldCalls = 0;
    // An optional keeps its value in its own storage, so destroying the pair and making it again
    // puts the new messengers at the old addresses.
    std::optional<ZlvMessengerPair> pair;
    pair.emplace();
    RecordingStream::Log oldLog;
    ZlvEventChannel(&pair->native, channel).setStreamHandler(std::make_unique<RecordingStream>(&oldLog));
    std::unique_ptr<ZlvEventSubscription> subscription =
        ZlvEventChannel(&pair->program, channel)
            .receiveBroadcastStream([&](const ZlvCodecValue &) { ++oldCalls; },
                                    [&](const ZlvStreamError &) { ++oldCalls; }, [&] { ++oldCalls; });
    ASSERT_EQ(oldLog.listens, 1);
    // Kept for its address alone; it is not followed once the pair is gone.
    const ZlvInProcessMessenger *oldProgram = &pair->program;

    pair.reset();
    pair.emplace();
    // Without the same address the test would not cover a subscription that recognises its
    // messenger by pointer alone.
    ASSERT_EQ(&pair->program, oldProgram);
    RecordingStream::Log log;
    ZlvEventChannel(&pair->native, channel).setStreamHandler(std::make_unique<RecordingStream>(&log));

    ZlvConsoleCapture console;
    // Both ways of ending the old subscription are tried. Neither may reach the new stream, which
    // has the same channel name and messenger address.
    subscription->cancel();
    subscription.reset();
    EXPECT_EQ(log.listens, 0);
    EXPECT_EQ(log.cancels, 0);
    EXPECT_TRUE(ZlvConsoleCapture::linesOf(QtWarningMsg).isEmpty());

    // The new messenger's own subscription starts its stream and alone receives its events.
    std::vector<ZlvCodecValue> events;
    auto fresh =
        ZlvEventChannel(&pair->program, channel).receiveBroadcastStream([&](const ZlvCodecValue &event) {
            events.push_back(event);
        });
    ASSERT_EQ(log.listens, 1);
    log.sink->success(ZlvCodecValue(std::int32_t{7}));
    EXPECT_EQ(events, std::vector<ZlvCodecValue>{ZlvCodecValue(std::int32_t{7})});
    // None of the old callbacks ran, neither for the end of the old pair nor for the new stream's
    // event.
    EXPECT_EQ(oldCalls, 0);
    fresh.reset();
    // The new stream is cancelled once, by its own subscription, which shows that the zero above
    // did not come from cancels going uncounted.
    EXPECT_EQ(log.cancels, 1);
}
