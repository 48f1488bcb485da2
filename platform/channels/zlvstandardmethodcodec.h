#pragma once

#include "platform/channels/zlvmethodcall.h"
#include "platform/channels/zlvmethodresponse.h"
#include "platform/channels/zlvstandardmessagecodec.h"

#include <QByteArray>

#include <optional>

// Method calls and their envelopes over the standard message codec:
//   call:     method name (string), arguments
//   success:  byte 0, value
//   error:    byte 1, code (string), message (string or null), details
//   not implemented: the empty reply
class ZlvStandardMethodCodec final {
public:
    constexpr ZlvStandardMethodCodec() = default;

    // The shared instance with the standard value codec.
    [[nodiscard]] static const ZlvStandardMethodCodec &instance();

    [[nodiscard]] QByteArray encodeMethodCall(const ZlvMethodCall &call) const;
    // Nothing unless the message is exactly a string followed by one value.
    [[nodiscard]] std::optional<ZlvMethodCall> decodeMethodCall(const QByteArray &message) const;

    [[nodiscard]] QByteArray encodeSuccessEnvelope(const ZlvCodecValue &value = {}) const;
    // An empty message travels as null.
    [[nodiscard]] QByteArray encodeErrorEnvelope(const QString &code, const QString &message = {},
                                                 const ZlvCodecValue &details = {}) const;
    // The empty reply is not-implemented; an envelope that does not decode is an error with the code
    // kMalformedEnvelope.
    [[nodiscard]] ZlvMethodResponse decodeEnvelope(const QByteArray &envelope) const;

    static constexpr const char *kMalformedEnvelope = "malformed_envelope";

private:
    [[nodiscard]] const ZlvStandardMessageCodec &values() const {
        return ZlvStandardMessageCodec::instance();
    }
};
