#pragma once

#include "platform/channels/zlvcodecvalue.h"

#include "platform/core/zlvjson.h"

// Conversions between channel values and the program's JSON values.
class ZlvCodecJson final {
public:
    // Integers become int32 when they fit, else int64; unsigned integers beyond int64 become float64.
    [[nodiscard]] static ZlvCodecValue fromJson(const ZlvJson &json);
    // Typed arrays become arrays; a map key that is not a string becomes its JSON text. Map entries
    // come out in key order (the codec's map is ordered by key).
    [[nodiscard]] static ZlvJson toJson(const ZlvCodecValue &value);
};
