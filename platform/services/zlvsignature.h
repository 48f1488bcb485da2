#pragma once

#include "platform/core/zlvjson.h"

#include <QString>

// The request signature, shared by the request pipeline and the sample service that checks it.
class ZlvSignature final {
public:
    // The parameter text: "{", then for every entry in map order the key, ": " and the value's
    // text, entries separated by ", ", then "}". A text is written unchanged without quotes, an
    // integer in decimal, a real as ZlvNumberText::real writes it, true/false, null, a nested map
    // in the same form, a list as "[" items ", " "]" (its texts unquoted too). Anything but a map
    // (null, absent, a list) gives "{}".
    [[nodiscard]] static QString parameterText(const ZlvJson &params);
    // Lower-case hex MD5 of parameterText(params) followed directly by `salt`.
    [[nodiscard]] static QString sign(const ZlvJson &params, const QString &salt);
};
