/*
 * Drives method channels from end to end over a joined messenger pair. A call made on the program
 * end is encoded, sent, decoded for the handler on the native end, and answered through a result
 * object whose outcome returns as a ZlvMethodResponse. Channel objects are made afresh for each
 * use with the same name, so a handler's registration rests with the messenger and not with the
 * channel that set it. Where a test needs bytes that a channel would not produce, it talks to the
 * messenger directly.
 */
#include "platform/channels/zlvplatformmethodchannel.h"
#include "platform/channels/zlvinprocessmessenger.h"
#include "tests/platform/channels/zlvmessengerpair.h"
#include "tests/support/zlvconsolecapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
class ZlvMethodChannelTest : public ::testing::Test {
protected:
    // Returns nothing when the handler kept its result without answering. The callback refers to
    // locals of this function, so a test that answers later calls invokeMethod itself with a
    // variable that lives long enough.
    std::optional<ZlvMethodResponse> invoke(const QString &method, const ZlvCodecValue &arguments = {}) {
        std::optional<ZlvMethodResponse> response;
        int calls = 0;
        programChannel().invokeMethod(method, arguments, [&](const ZlvMethodResponse &r) {
            ++calls;
            response = r;
        });
        // At most one, not exactly one: an unanswered call is a legal outcome here, a second
        // callback is not.
        EXPECT_LE(calls, 1);
        return response;
    }

    ZlvPlatformMethodChannel programChannel() {
        return ZlvPlatformMethodChannel(&m_program, QStringLiteral("zlv/test"));
    }
    ZlvPlatformMethodChannel nativeChannel() {
        return ZlvPlatformMethodChannel(&m_native, QStringLiteral("zlv/test"));
    }

    // Declared before the two references, because members are initialized in declaration order and
    // the references bind to its ends.
    ZlvMessengerPair m_pair;
    ZlvInProcessMessenger &m_program = m_pair.program;
    ZlvInProcessMessenger &m_native = m_pair.native;
};
} // namespace

TEST_F(ZlvMethodChannelTest, CallsReachTheHandlerWithTheirArguments) {
    ZlvMethodCall seen;
    nativeChannel().setMethodCallHandler(
        [&](const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result) {
            seen = call;
            result->success(ZlvCodecValue(std::int64_t{42}));
        });
    // The handler sees these arguments after a trip through the codec, so the comparison below
    // covers encoding and decoding as well as delivery.
    const ZlvCodecValue arguments(ZlvCodecMap{{ZlvCodecValue("token"), ZlvCodecValue("t")}});
    const auto response = invoke(QStringLiteral("pushreplacement"), arguments);
    ASSERT_TRUE(response.has_value());
    ASSERT_TRUE(response->isSuccess());
    EXPECT_EQ(response->value, ZlvCodecValue(std::int64_t{42}));
    EXPECT_EQ(seen.method, QStringLiteral("pushreplacement"));
    EXPECT_EQ(seen.arguments, arguments);
}

TEST_F(ZlvMethodChannelTest, ErrorAndNotImplementedReachTheCaller) {
    // One handler serves both outcomes: "fail" takes the error branch with code, message and
    // details, and any other name ends as not implemented.
    nativeChannel().setMethodCallHandler(
        [](const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result) {
            if (call.method == u"fail")
                result->error(QStringLiteral("E1"), QStringLiteral("failed"), ZlvCodecValue(true));
            else
                result->notImplemented();
        });
    auto response = invoke(QStringLiteral("fail"));
    ASSERT_TRUE(response && response->isError());
    EXPECT_EQ(response->errorCode, QStringLiteral("E1"));
    EXPECT_EQ(response->errorMessage, QStringLiteral("failed"));
    EXPECT_EQ(response->errorDetails, ZlvCodecValue(true));

    response = invoke(QStringLiteral("other"));
    ASSERT_TRUE(response && response->isNotImplemented());
}

// With no handler the messenger replies with empty bytes, and the method codec reads an empty
// reply as not implemented. The caller therefore gets a definite response instead of silence.
TEST_F(ZlvMethodChannelTest, NoHandlerIsNotImplemented) {
    const auto response = invoke(QStringLiteral("anything"));
    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->isNotImplemented());
}

TEST_F(ZlvMethodChannelTest, AResultAnswersExactlyOnce) {
    nativeChannel().setMethodCallHandler([](const ZlvMethodCall &, std::unique_ptr<ZlvMethodResult> result) {
        // The first answer settles the call. The two after it must change nothing for the caller
        // and each leave one console line, which gives the count of 2 below.
        result->success(ZlvCodecValue("first"));
        result->error(QStringLiteral("late"));
        result->notImplemented();
    });
    // Set up before the call, since the handler runs, and complains, inside invoke.
    ZlvConsoleCapture console;
    const auto response = invoke(QStringLiteral("m"));
    ASSERT_TRUE(response && response->isSuccess());
    EXPECT_EQ(response->value, ZlvCodecValue("first"));
    EXPECT_TRUE(console.contains(QStringLiteral("answered twice")));
    // One line for each later answer, none for releasing the answered result.
    EXPECT_EQ(console.lines().filter(QStringLiteral("answered twice")).size(), 2);
}

TEST_F(ZlvMethodChannelTest, AResultReleasedUnansweredIsNotImplemented) {
    // The handler takes ownership and lets the result go unanswered. Its destruction has to send
    // the not implemented reply, or the caller would wait without end.
    nativeChannel().setMethodCallHandler([](const ZlvMethodCall &, std::unique_ptr<ZlvMethodResult>) {});
    const auto response = invoke(QStringLiteral("m"));
    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->isNotImplemented());
}

TEST_F(ZlvMethodChannelTest, AResultMayAnswerLater) {
    std::unique_ptr<ZlvMethodResult> pending;
    // Moving the result out of the handler keeps the call open after the handler returns; nothing
    // is sent until pending answers.
    nativeChannel().setMethodCallHandler(
        [&](const ZlvMethodCall &, std::unique_ptr<ZlvMethodResult> result) { pending = std::move(result); });
    std::optional<ZlvMethodResponse> response;
    // Calls invokeMethod directly, because the callback runs after this statement and needs a
    // response variable that is still alive then.
    programChannel().invokeMethod(QStringLiteral("m"), {}, [&](const ZlvMethodResponse &r) { response = r; });
    EXPECT_FALSE(response.has_value());
    ASSERT_TRUE(pending);
    pending->success(ZlvCodecValue(1.5));
    ASSERT_TRUE(response && response->isSuccess());
    EXPECT_EQ(response->value, ZlvCodecValue(1.5));
}

TEST_F(ZlvMethodChannelTest, AnUndecodableCallGetsTheEmptyReplyAndRunsNoHandler) {
    int handled = 0;
    nativeChannel().setMethodCallHandler([&](const ZlvMethodCall &, std::unique_ptr<ZlvMethodResult> result) {
        ++handled;
        result->success();
    });
    ZlvConsoleCapture console;
    // Four ways to fail: no bytes at all, an int32 where the name belongs, a name with no
    // arguments, and a complete call with one byte too many. The literals are split before "a"
    // because a hex escape would otherwise take in that letter as a further digit.
    for (const QByteArray &message : {QByteArray(), QByteArrayLiteral("\x03\x01\x00\x00\x00\x00"),
                                      QByteArrayLiteral("\x07\x01"
                                                        "a"),
                                      QByteArrayLiteral("\x07\x01"
                                                        "a\x00\x00")}) {
        std::optional<QByteArray> reply;
        m_program.send(QStringLiteral("zlv/test"), message, [&](const QByteArray &r) { reply = r; });
        // The reply must arrive even though no handler ran, so that a sender of bad bytes is not
        // left waiting.
        ASSERT_TRUE(reply.has_value());
        EXPECT_TRUE(reply->isEmpty());
    }
    EXPECT_EQ(handled, 0);
}

TEST_F(ZlvMethodChannelTest, AReleasedChannelLeavesItsHandlerRegistered) {
    {
        // The block destroys the channel object right after the registration, and the handler has
        // to go on answering without it.
        const ZlvPlatformMethodChannel channel(&m_native, QStringLiteral("zlv/test"));
        channel.setMethodCallHandler([](const ZlvMethodCall &, std::unique_ptr<ZlvMethodResult> result) {
            result->success(ZlvCodecValue("still here"));
        });
    }
    EXPECT_TRUE(m_native.hasMessageHandler(QStringLiteral("zlv/test")));
    const auto response = invoke(QStringLiteral("m"));
    ASSERT_TRUE(response && response->isSuccess());
    EXPECT_EQ(response->value, ZlvCodecValue("still here"));

    // A new channel object with the same name can clear the handler, since the registration is
    // found by name in the messenger.
    nativeChannel().setMethodCallHandler({});
    EXPECT_TRUE(invoke(QStringLiteral("m"))->isNotImplemented());
}

TEST_F(ZlvMethodChannelTest, AMalformedReplyIsAnError) {
    // Set below the channel layer, so the reply can be a byte that is neither the success marker 0
    // nor the error marker 1. The caller must receive an error response rather than none.
    m_native.setMessageHandler(
        QStringLiteral("zlv/test"),
        [](const QByteArray &, const ZlvBinaryReply &reply) { reply(QByteArrayLiteral("\x09")); });
    const auto response = invoke(QStringLiteral("m"));
    ASSERT_TRUE(response && response->isError());
    EXPECT_EQ(response->errorCode, QString::fromLatin1(ZlvStandardMethodCodec::kMalformedEnvelope));
}
