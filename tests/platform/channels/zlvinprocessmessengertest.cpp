/*
 * Runs two joined messenger ends in one process: a handler set on one end receives what the other
 * end sends, and its answer travels back through the sender's callback. A handler that answers at
 * once does so before send returns, which lets sendNow hand the reply straight back. The two quiet
 * outcomes differ: an empty optional means that no reply came, an empty QByteArray is the reply
 * given when nobody handles the channel. Later tests cover late and repeated replies and what
 * remains when one end is destroyed.
 */
#include "platform/channels/zlvinprocessmessenger.h"
#include "tests/platform/channels/zlvmessengerpair.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// Sends and returns the reply, or nothing when no reply came (yet).
std::optional<QByteArray> sendNow(ZlvBinaryMessenger &from, const QString &channel,
                                  const QByteArray &message) {
    // The callback refers to this local, so the helper fits handlers that answer before send
    // returns; one that keeps the reply for later needs its own variable in the test.
    std::optional<QByteArray> reply;
    from.send(channel, message, [&](const QByteArray &r) { reply = r; });
    return reply;
}

// The answer is copied into the handler, but calls is kept as a pointer, so the counter has to
// outlive the registration.
ZlvBinaryMessageHandler answering(const QByteArray &answer, int *calls = nullptr) {
    return [answer, calls](const QByteArray &, const ZlvBinaryReply &reply) {
        if (calls)
            ++*calls;
        reply(answer);
    };
}
} // namespace

TEST(ZlvInProcessMessenger, DeliversToTheOtherEndOnly) {
    ZlvMessengerPair p;
    QByteArray received;
    p.native.setMessageHandler(QStringLiteral("a"),
                               [&](const QByteArray &message, const ZlvBinaryReply &reply) {
                                   received = message;
                                   reply(QByteArrayLiteral("pong"));
                               });
    EXPECT_EQ(sendNow(p.program, QStringLiteral("a"), QByteArrayLiteral("ping")), QByteArrayLiteral("pong"));
    EXPECT_EQ(received, QByteArrayLiteral("ping"));
    // The native end's own handler is not reached from the native end.
    EXPECT_EQ(sendNow(p.native, QStringLiteral("a"), QByteArrayLiteral("ping")), QByteArray());
}

TEST(ZlvInProcessMessenger, OneHandlerPerChannelLaterReplacesEmptyRemoves) {
    ZlvMessengerPair p;
    int first = 0;
    int second = 0;
    // Both handlers are set before anything is sent, so a count of 0 for the first shows that it
    // was replaced, not chained.
    p.native.setMessageHandler(QStringLiteral("a"), answering(QByteArrayLiteral("1"), &first));
    p.native.setMessageHandler(QStringLiteral("a"), answering(QByteArrayLiteral("2"), &second));
    EXPECT_EQ(sendNow(p.program, QStringLiteral("a"), {}), QByteArrayLiteral("2"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Names are compared exactly.
    EXPECT_EQ(sendNow(p.program, QStringLiteral("A"), {}), QByteArray());

    p.native.setMessageHandler(QStringLiteral("a"), {});
    EXPECT_FALSE(p.native.hasMessageHandler(QStringLiteral("a")));
    EXPECT_EQ(sendNow(p.program, QStringLiteral("a"), {}), QByteArray());
    // Still 1: neither the send to "A" nor the one after the removal ran the handler.
    EXPECT_EQ(second, 1);
}

TEST(ZlvInProcessMessenger, RepliesMayComeLaterAndOnlyOnce) {
    ZlvMessengerPair p;
    ZlvBinaryReply held;
    p.native.setMessageHandler(QStringLiteral("a"),
                               [&](const QByteArray &, const ZlvBinaryReply &reply) { held = reply; });
    int replies = 0;
    QByteArray last;
    p.program.send(QStringLiteral("a"), {}, [&](const QByteArray &r) {
        ++replies;
        last = r;
    });
    EXPECT_EQ(replies, 0);
    ASSERT_TRUE(held);
    // Both calls use the same stored reply. The first reaches the sender; the second is dropped,
    // so last keeps "late".
    held(QByteArrayLiteral("late"));
    held(QByteArrayLiteral("again"));
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(last, QByteArrayLiteral("late"));
}

TEST(ZlvInProcessMessenger, SendWithoutReplyCallbackStillDelivers) {
    ZlvMessengerPair p;
    int calls = 0;
    p.native.setMessageHandler(QStringLiteral("a"), answering(QByteArrayLiteral("x"), &calls));
    // The handler still calls its reply here, so the messenger has to give it something callable
    // even though nobody listens.
    p.program.send(QStringLiteral("a"), {});
    EXPECT_EQ(calls, 1);
}

TEST(ZlvInProcessMessenger, HandlerMayRemoveItselfWhileRunning) {
    ZlvMessengerPair p;
    // The long tag lives inside the handler's own state. If removal destroyed the running handler,
    // the read of tag after it would touch freed memory.
    p.native.setMessageHandler(
        QStringLiteral("a"), [&, tag = QString(200, u'z')](const QByteArray &, const ZlvBinaryReply &reply) {
            p.native.setMessageHandler(QStringLiteral("a"), {});
            // The captured state is still alive here.
            reply(tag.toUtf8().left(1));
        });
    EXPECT_EQ(sendNow(p.program, QStringLiteral("a"), {}), QByteArrayLiteral("z"));
    EXPECT_EQ(sendNow(p.program, QStringLiteral("a"), {}), QByteArray());
}

TEST(ZlvInProcessMessenger, AGoneOtherEndGivesEmptyReplies) {
    ZlvInProcessMessenger program;
    {
        // The inner block ends the native end first while program stays joined to it; the send
        // below must notice this and answer empty rather than reach a destroyed object.
        ZlvInProcessMessenger native;
        ZlvInProcessMessenger::connect(program, native);
        native.setMessageHandler(QStringLiteral("a"), answering(QByteArrayLiteral("x")));
        EXPECT_EQ(sendNow(program, QStringLiteral("a"), {}), QByteArrayLiteral("x"));
    }
    EXPECT_EQ(sendNow(program, QStringLiteral("a"), {}), QByteArray());
}

TEST(ZlvInProcessMessenger, LifetimeExpiresWithTheMessenger) {
    // A weak pointer watches the messenger's lifetime token without keeping it alive.
    std::weak_ptr<const void> lifetime;
    {
        ZlvInProcessMessenger messenger;
        lifetime = messenger.lifetime();
        EXPECT_FALSE(lifetime.expired());
    }
    EXPECT_TRUE(lifetime.expired());
}
