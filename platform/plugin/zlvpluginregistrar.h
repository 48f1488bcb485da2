#pragma once

#include "platform/plugin/zlvplugin.h"
#include "platform/plugin/zlvpluginapi.h"
#include "platform/plugin/zlvpluginmessenger.h"

#include <memory>

// What a plug-in's registration function builds from the registrar handle it is given: the
// messenger to create channels on, and the place to hand the plug-in object over. Lives on the
// stack of the registration; the messenger and what it installs live with the engine.
class ZlvPluginRegistrar final {
public:
    explicit ZlvPluginRegistrar(ZlvRegistrarRef registrar);
    ZlvPluginRegistrar(const ZlvPluginRegistrar &) = delete;
    ZlvPluginRegistrar &operator=(const ZlvPluginRegistrar &) = delete;

    [[nodiscard]] ZlvBinaryMessenger *messenger() { return m_messenger; }

    // The engine owns the plug-in from now on and destroys it at shutdown.
    void addPlugin(std::unique_ptr<ZlvPlugin> plugin);

private:
    ZlvRegistrarRef m_registrar;
    // Owned by the engine (handed over like a plug-in, so destroyed after the plug-ins made later).
    ZlvPluginMessenger *m_messenger;
    std::unique_ptr<ZlvPluginMessenger> m_detached;
};
