#pragma once

#include <QString>

class ZlvMd5 final {
public:
    // 32 lower-case hexadecimal characters of the MD5 digest of the text's UTF-8 bytes.
    [[nodiscard]] static QString hex(const QString &text);
    [[nodiscard]] static QString hex(const QByteArray &bytes);
};
