#pragma once

#include <QString>

#include <span>

// A plug-in library the runner loads, and the registration function it exports.
struct ZlvPluginTableEntry {
    const char *library;
    const char *registerFunction;
};

class ZlvPluginTable final {
public:
    // The five plug-in modules, in the order they are registered.
    [[nodiscard]] static std::span<const ZlvPluginTableEntry> entries();
    // The library's file name on this platform: libzlv_orvex_routes_plugin.so and the like.
    [[nodiscard]] static QString fileName(const ZlvPluginTableEntry &entry);
};
