#pragma once

#include "platform/channels/zlvcodecvalue.h"

#include <QByteArray>

#include <optional>

// The standard binary message codec: one type byte per value, little-endian numbers, sizes as one
// byte below 254, 254 + uint16 or 255 + uint32, and typed arrays (and float64) aligned to their
// element size counted from the start of the message.
//
// Stateless; instance() is constant-initialised so that plug-in libraries linking it run no code
// at load time.
class ZlvStandardMessageCodec final {
public:
    constexpr ZlvStandardMessageCodec() = default;

    [[nodiscard]] static const ZlvStandardMessageCodec &instance();

    [[nodiscard]] QByteArray encodeMessage(const ZlvCodecValue &value) const;
    // The one value of a message. An empty message is null; trailing bytes, unknown type bytes,
    // truncation and runaway nesting make it undecodable (nothing).
    [[nodiscard]] std::optional<ZlvCodecValue> decodeMessage(const QByteArray &message) const;

    // Building blocks of the method envelopes. `out` and `in` start at the message start, so that
    // alignment is counted from there; `position` moves past the value read.
    void writeValue(QByteArray &out, const ZlvCodecValue &value) const;
    [[nodiscard]] std::optional<ZlvCodecValue> readValue(const QByteArray &in, qsizetype &position) const;
};
