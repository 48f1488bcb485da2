#pragma once

#include <QString>

class StringCrypto final {
public:
    StringCrypto() = delete;
    // Lower-case hexadecimal MD5 of the text's UTF-8 bytes.
    [[nodiscard]] static QString generateMd5(const QString &text);
};
