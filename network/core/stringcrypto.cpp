/*
 * Passes the text on to the shared MD5 helper.
 */
#include "network/core/stringcrypto.h"

#include "platform/services/zlvmd5.h"

QString StringCrypto::generateMd5(const QString &text) {
    return ZlvMd5::hex(text);
}
