#pragma once

#include <QByteArrayView>
#include <QStringView>

// What may go into an HTTP header line. Qt writes raw header values as they are, so a carriage
// return or line feed in a value would start a header line of its own.
class ZlvHeaderValue final {
public:
    ZlvHeaderValue() = delete;

    // False when the text holds a control character: C0 (NUL, CR, LF, tab, ...) or DEL.
    [[nodiscard]] static bool isSafe(QByteArrayView value);
    [[nodiscard]] static bool isSafe(QStringView value);
};
