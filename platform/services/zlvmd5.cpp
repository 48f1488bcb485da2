/*
 * Hashes text by turning it into UTF-8 bytes and handing those to the byte overload.
 */
#include "platform/services/zlvmd5.h"

#include <QCryptographicHash>

QString ZlvMd5::hex(const QString &text) {
    return hex(text.toUtf8());
}

QString ZlvMd5::hex(const QByteArray &bytes) {
    // toHex writes lower-case digits.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
