// Several listeners on one event channel.
#include "platform/channels/zlveventchannel.h"
#include "platform/channels/zlvinprocessmessenger.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Writes through pointers to the test's locals, because the channel takes ownership of the stream.
// There is room for one sink, so a second listen would replace the first.
class CountingStream final : public ZlvStreamHandler {
public:
    CountingStream(std::unique_ptr<ZlvEventSink> *sink, int *listens, int *cancels)
        : m_sink(sink)
        , m_listens(listens)
        , m_cancels(cancels) {}
    std::optional<ZlvStreamError> onListen(const ZlvCodecValue &,
                                           std::unique_ptr<ZlvEventSink> events) override {
        ++*m_listens;
        *m_sink = std::move(events);
        return std::nullopt;
    }
    std::optional<ZlvStreamError> onCancel(const ZlvCodecValue &) override {
        ++*m_cancels;
        return std::nullopt;
    }

private:
    std::unique_ptr<ZlvEventSink> *m_sink;
    int *m_listens;
    int *m_cancels;
};
} // namespace

// Subscriptions on one channel name share a single native stream: the first one starts it, further
// ones join it, and it is cancelled when the last is gone.
TEST(EventFanoutTest, EveryListenerGetsTheEventsAndTheLastOneCancels) {
    ZlvInProcessMessenger program;
    ZlvInProcessMessenger native;
    ZlvInProcessMessenger::connect(program, native);
    std::unique_ptr<ZlvEventSink> sink;
    int listens = 0;
    int cancels = 0;
    ZlvEventChannel(&native, QStringLiteral("app/eventMedalWear"))
        .setStreamHandler(std::make_unique<CountingStream>(&sink, &listens, &cancels));

    const ZlvEventChannel channel(&program, QStringLiteral("app/eventMedalWear"));
    std::vector<int> first;
    std::vector<int> second;
    auto a = channel.receiveBroadcastStream(
        [&](const ZlvCodecValue &v) { first.push_back(*v.get<std::int32_t>()); });
    auto b = channel.receiveBroadcastStream(
        [&](const ZlvCodecValue &v) { second.push_back(*v.get<std::int32_t>()); });
    ASSERT_TRUE(sink);
    // Two subscriptions, but the native side was asked once.
    EXPECT_EQ(listens, 1);

    sink->success(ZlvCodecValue(std::int32_t(1)));
    // With one listener left the stream must go on, so no cancel is sent yet and the event 2
    // reaches the second listener alone.
    a.reset();
    EXPECT_EQ(cancels, 0);
    sink->success(ZlvCodecValue(std::int32_t(2)));
    // The last subscription ends here, and now the cancel goes out, exactly once.
    b.reset();
    EXPECT_EQ(cancels, 1);

    EXPECT_EQ(first, std::vector<int>({1}));
    EXPECT_EQ(second, std::vector<int>({1, 2}));
}
