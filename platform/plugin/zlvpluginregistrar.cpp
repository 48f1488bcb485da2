#include "platform/plugin/zlvpluginregistrar.h"

namespace {
// Part of the plug-in's own library: the engine destroys plug-ins with it.
void destroyPlugin(void *plugin) {
    delete static_cast<ZlvPlugin *>(plugin);
}

void destroyMessenger(void *messenger) {
    delete static_cast<ZlvPluginMessenger *>(messenger);
}
} // namespace

ZlvPluginRegistrar::ZlvPluginRegistrar(ZlvRegistrarRef registrar)
    : m_registrar(registrar) {
    const ZlvMessengerRef handle = ZlvRegistrarGetMessenger(registrar);
    if (!handle) {
        // No engine behind the handle: a messenger that only gives empty replies.
        m_detached = std::make_unique<ZlvPluginMessenger>(nullptr);
        m_messenger = m_detached.get();
        return;
    }
    // Channels and event sinks may keep the messenger as long as the engine runs.
    m_messenger = new ZlvPluginMessenger(handle);
    ZlvRegistrarAddPlugin(registrar, m_messenger, &destroyMessenger);
}

void ZlvPluginRegistrar::addPlugin(std::unique_ptr<ZlvPlugin> plugin) {
    if (plugin)
        ZlvRegistrarAddPlugin(m_registrar, plugin.release(), &destroyPlugin);
}
