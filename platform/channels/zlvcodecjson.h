#pragma once

#include "platform/channels/zlvcodecvalue.h"
#include "platform/core/zlvjson.h"

// Conversions between channel values and the program's JSON values.
class ZlvCodecJson final {
public:
    // Lists and maps nested deeper than this do not become JSON: the program's JSON values never
    // nest deeper than the texts it reads may (see ZlvJsonText).
    static constexpr int kMaxDepth = 128;

    // Integers become int32 when they fit, else int64; unsigned integers beyond int64 become float64.
    [[nodiscard]] static ZlvCodecValue fromJson(const ZlvJson &json);
    // Typed arrays become arrays; a map key that is not a string becomes its JSON text. Map entries
    // come out in key order (the codec's map is ordered by key). A value nested deeper than
    // kMaxDepth gives null, like a message that cannot be read.
    [[nodiscard]] static ZlvJson toJson(const ZlvCodecValue &value);
};
