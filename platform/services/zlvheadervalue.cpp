/*
 * Checks header values character by character, as bytes or UTF-16, against one shared rule; an
 * empty value passes, as do bytes from 0x80 up.
 */
#include "platform/services/zlvheadervalue.h"

#include <algorithm>

namespace {
constexpr bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7f;
}
} // namespace

bool ZlvHeaderValue::isSafe(QByteArrayView value) {
    return std::none_of(value.begin(), value.end(),
                        [](char c) { return isControl(static_cast<unsigned char>(c)); });
}

bool ZlvHeaderValue::isSafe(QStringView value) {
    return std::none_of(value.begin(), value.end(), [](QChar c) { return isControl(c.unicode()); });
}
