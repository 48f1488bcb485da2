#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Messages cross the plug-in C interface as (data, size) pairs.
class ZlvPluginBytes final {
public:
    // A copy of the bytes; empty for a null pointer or a zero size.
    [[nodiscard]] static QByteArray copy(const uint8_t *data, size_t size);
};
