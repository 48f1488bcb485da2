/*
 * Holds the fixed list of plug-in libraries with their registration functions, and builds a
 * library's file name for the platform.
 */
#include "runner/core/zlvplugintable.h"

namespace {
// The array is static and its strings are literals, so the span that entries() returns stays valid
// for the whole run. loadAll follows the array's order.
constexpr ZlvPluginTableEntry kPlugins[] = {
    {"zlv_orvex_routes_plugin", "ZlvOrvexRoutesPluginCApiRegisterWithRegistrar"},
    {"zlv_orvex_utils_plugin", "ZlvOrvexUtilsPluginCApiRegisterWithRegistrar"},
    {"zlv_orvex_mine_plugin", "ZlvOrvexMinePluginCApiRegisterWithRegistrar"},
    {"zlv_orvex_widgetsection_plugin", "ZlvOrvexWidgetsectionPluginCApiRegisterWithRegistrar"},
    {"zlv_orvex_network_plugin", "ZlvOrvexNetworkPluginCApiRegisterWithRegistrar"},
};
} // namespace

std::span<const ZlvPluginTableEntry> ZlvPluginTable::entries() {
    return kPlugins;
}

QString ZlvPluginTable::fileName(const ZlvPluginTableEntry &entry) {
    const QString name = QString::fromLatin1(entry.library);
#if defined(_WIN32)
    return name + u".dll";
#elif defined(__APPLE__)
    return u"lib" + name + u".dylib";
#else
    return u"lib" + name + u".so";
#endif
}
