/*
 * Deep-copies raw bytes, so the result outlives the caller's buffer.
 */
#include "platform/plugin/zlvpluginbytes.h"

QByteArray ZlvPluginBytes::copy(const uint8_t *data, size_t size) {
    return data && size ? QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))
                        : QByteArray();
}
