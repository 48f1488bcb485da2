/*
 * Builds and parses the messages of method and event channels out of codec values. A call is the
 * method name followed by the arguments. An answer starts with a byte for success or error,
 * followed by one value or by code, message and details; an empty answer means not implemented.
 * Decoding demands that the whole input is used up.
 */
#include "platform/channels/zlvstandardmethodcodec.h"

namespace {
constexpr char kSuccess = 0;
constexpr char kError = 1;

// Unreadable replies become an error with its own code, so callers can tell them from
// not-implemented.
ZlvMethodResponse malformed() {
    ZlvMethodResponse response;
    response.kind = ZlvMethodResponse::Kind::error;
    response.errorCode = QString::fromLatin1(ZlvStandardMethodCodec::kMalformedEnvelope);
    response.errorMessage = QStringLiteral("the reply is not a method envelope");
    return response;
}
} // namespace

const ZlvStandardMethodCodec &ZlvStandardMethodCodec::instance() {
    static constinit const ZlvStandardMethodCodec codec;
    return codec;
}

QByteArray ZlvStandardMethodCodec::encodeMethodCall(const ZlvMethodCall &call) const {
    QByteArray out;
    values().writeValue(out, ZlvCodecValue(call.method));
    values().writeValue(out, call.arguments);
    return out;
}

std::optional<ZlvMethodCall> ZlvStandardMethodCodec::decodeMethodCall(const QByteArray &message) const {
    qsizetype position = 0;
    auto method = values().readValue(message, position);
    if (!method || !method->is<QString>())
        return std::nullopt;
    // Continues where the name ended, in the same buffer, so that alignment still counts from the
    // message start.
    auto arguments = values().readValue(message, position);
    if (!arguments || position != message.size())
        return std::nullopt;
    return ZlvMethodCall{*method->get<QString>(), std::move(*arguments)};
}

QByteArray ZlvStandardMethodCodec::encodeSuccessEnvelope(const ZlvCodecValue &value) const {
    // This byte counts towards alignment: a double after it has its type byte at offset 1, zeros
    // at 2 to 7 and its bits from offset 8.
    QByteArray out(1, kSuccess);
    values().writeValue(out, value);
    return out;
}

QByteArray ZlvStandardMethodCodec::encodeErrorEnvelope(const QString &code, const QString &message,
                                                       const ZlvCodecValue &details) const {
    QByteArray out(1, kError);
    values().writeValue(out, ZlvCodecValue(code));
    // An empty message travels as null, and decodeEnvelope() turns null back into an empty string.
    values().writeValue(out, message.isEmpty() ? ZlvCodecValue() : ZlvCodecValue(message));
    values().writeValue(out, details);
    return out;
}

ZlvMethodResponse ZlvStandardMethodCodec::decodeEnvelope(const QByteArray &envelope) const {
    ZlvMethodResponse response;
    if (envelope.isEmpty())
        return response;
    // Skips the leading byte but still passes the full envelope, which keeps the padding in step
    // with the encoder.
    qsizetype position = 1;
    if (envelope.at(0) == kSuccess) {
        auto value = values().readValue(envelope, position);
        if (!value || position != envelope.size())
            return malformed();
        response.kind = ZlvMethodResponse::Kind::success;
        response.value = std::move(*value);
        return response;
    }
    if (envelope.at(0) != kError)
        return malformed();
    // The three reads need no checks in between: a failed read leaves the position alone and
    // returns nothing, and the test below then rejects the envelope.
    auto code = values().readValue(envelope, position);
    auto message = values().readValue(envelope, position);
    auto details = values().readValue(envelope, position);
    if (!code || !code->is<QString>() || !message || !(message->is<QString>() || message->isNull()) ||
        !details)
        return malformed();
    // Some senders add a stack trace (string or null) after the details.
    if (position != envelope.size()) {
        // The trace is validated and then dropped, as the response has no field for it.
        auto trace = values().readValue(envelope, position);
        if (!trace || !(trace->is<QString>() || trace->isNull()) || position != envelope.size())
            return malformed();
    }
    response.kind = ZlvMethodResponse::Kind::error;
    response.errorCode = *code->get<QString>();
    if (const auto *text = message->get<QString>())
        response.errorMessage = *text;
    response.errorDetails = std::move(*details);
    return response;
}
