/*
 * Checks the method layer built on the message codec. A call is a name string followed directly by
 * its arguments, and a reply is an envelope that opens with 0 and one value for success, or with 1
 * and then code, message and details for an error. The two decoders report failure differently:
 * decodeMethodCall gives an empty optional, while decodeEnvelope turns malformed bytes into an
 * error response and reads an empty reply as not implemented.
 */
#include "platform/channels/zlvstandardmethodcodec.h"
#include "tests/platform/channels/zlvwirebytes.h"

#include <gtest/gtest.h>

namespace {
const ZlvStandardMethodCodec &methodCodec() {
    return ZlvStandardMethodCodec::instance();
}
} // namespace

TEST(ZlvStandardMethodCodec, MethodCallIsNameThenArguments) {
    const ZlvMethodCall call{QStringLiteral("listen"), ZlvCodecValue(std::int32_t{1})};
    const QByteArray wire = methodCodec().encodeMethodCall(call);
    // Two values stand one after the other with no container around them: the string kind 7 with
    // length 6 and its letters, then the int32 kind 3 with the value 1.
    EXPECT_EQ(wire.toHex(' '), bytes({7, 6, 'l', 'i', 's', 't', 'e', 'n', 3, 1, 0, 0, 0}).toHex(' '));
    const auto decoded = methodCodec().decodeMethodCall(wire);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->method, QStringLiteral("listen"));
    EXPECT_EQ(decoded->arguments, call.arguments);
}

TEST(ZlvStandardMethodCodec, ArgumentsKeepAlignmentFromTheMessageStart) {
    ZlvCodecMap arguments{{ZlvCodecValue("values"), ZlvCodecValue(std::vector<double>{1.5, 2.5})}};
    // The arguments have to be written into the same buffer as the name. Encoded alone they would
    // put 12 bytes before the doubles and pad to 16; appended after the 3-byte name, the doubles
    // would then start at 19, which is not aligned.
    const ZlvMethodCall call{QStringLiteral("x"), ZlvCodecValue(arguments)};
    const QByteArray wire = methodCodec().encodeMethodCall(call);
    // 7 1 'x' 13 1 7 6 "values" 11 2 -> 15 bytes, so one padding byte puts the doubles at 16.
    EXPECT_EQ(wire.size(), 16 + 16);
    const auto decoded = methodCodec().decodeMethodCall(wire);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->arguments, call.arguments);
}

TEST(ZlvStandardMethodCodec, NonCallsAreUndecodable) {
    // An empty message is a valid null to the message codec, but a call needs a string name first,
    // so here it is refused.
    const std::vector<QByteArray> messages = {
        QByteArray(),
        bytes({7, 1, 'a'}),        // arguments missing
        bytes({3, 1, 0, 0, 0, 0}), // the name is no string
        bytes({7, 1, 'a', 0, 0}),  // trailing byte
        bytes({7, 5, 'a', 0}),     // truncated name
    };
    for (const auto &message : messages)
        EXPECT_FALSE(methodCodec().decodeMethodCall(message).has_value()) << message.toHex(' ').constData();
}

TEST(ZlvStandardMethodCodec, SuccessEnvelope) {
    const QByteArray wire = methodCodec().encodeSuccessEnvelope(ZlvCodecValue("Windows "));
    // 0 marks success, 7 is the string kind, and 8 is the length of the text with its trailing
    // space.
    EXPECT_EQ(wire.left(3).toHex(' '), bytes({0, 7, 8}).toHex(' '));
    const ZlvMethodResponse response = methodCodec().decodeEnvelope(wire);
    EXPECT_TRUE(response.isSuccess());
    EXPECT_EQ(response.value, ZlvCodecValue("Windows "));

    // Without a value the envelope carries an explicit null after the marker, which keeps an empty
    // success distinct from an empty reply.
    const ZlvMethodResponse empty = methodCodec().decodeEnvelope(methodCodec().encodeSuccessEnvelope());
    EXPECT_TRUE(empty.isSuccess());
    EXPECT_TRUE(empty.value.isNull());
}

TEST(ZlvStandardMethodCodec, ErrorEnvelope) {
    const QByteArray wire = methodCodec().encodeErrorEnvelope(QStringLiteral("bad"), QStringLiteral("went wrong"),
                                                        ZlvCodecValue(std::int32_t{3}));
    EXPECT_EQ(wire.at(0), 1);
    ZlvMethodResponse response = methodCodec().decodeEnvelope(wire);
    ASSERT_TRUE(response.isError());
    EXPECT_EQ(response.errorCode, QStringLiteral("bad"));
    EXPECT_EQ(response.errorMessage, QStringLiteral("went wrong"));
    EXPECT_EQ(response.errorDetails, ZlvCodecValue(std::int32_t{3}));

    // An empty message travels as null.
    const QByteArray bare = methodCodec().encodeErrorEnvelope(QStringLiteral("c"));
    EXPECT_EQ(bare.toHex(' '), bytes({1, 7, 1, 'c', 0, 0}).toHex(' '));
    response = methodCodec().decodeEnvelope(bare);
    ASSERT_TRUE(response.isError());
    EXPECT_TRUE(response.errorMessage.isEmpty());
    EXPECT_TRUE(response.errorDetails.isNull());

    // A trailing stack trace is accepted.
    response = methodCodec().decodeEnvelope(bytes({1, 7, 1, 'c', 0, 0, 7, 1, 's'}));
    EXPECT_TRUE(response.isError());
}

TEST(ZlvStandardMethodCodec, EmptyReplyIsNotImplementedAndGarbageIsMalformed) {
    EXPECT_TRUE(methodCodec().decodeEnvelope(QByteArray()).isNotImplemented());
    // In order: an unknown marker, success without a value, success with a trailing byte, an error
    // code that is no string, an error message that is neither string nor null, and an error that
    // lacks its details.
    const std::vector<QByteArray> garbage = {
        bytes({2}),
        bytes({0}),
        bytes({0, 0, 0}),
        bytes({1, 3, 1, 0, 0, 0, 0, 0}),
        bytes({1, 7, 1, 'c', 3, 1, 0, 0, 0, 0}),
        bytes({1, 7, 1, 'c', 0}),
    };
    for (const auto &envelope : garbage) {
        const ZlvMethodResponse response = methodCodec().decodeEnvelope(envelope);
        ASSERT_TRUE(response.isError()) << envelope.toHex(' ').constData();
        // The fixed code lets a caller tell a broken envelope from an error that the handler
        // reported.
        EXPECT_EQ(response.errorCode, QString::fromLatin1(ZlvStandardMethodCodec::kMalformedEnvelope));
    }
}
