/*
 * Gives plug-ins a table of plain functions and forwards each call to the manager or its messenger
 * bridge. A plug-in starts from the handle registrar() returns, gets the messenger through it,
 * then sets handlers, sends messages and answers through the table. Objects it registers wait in a
 * list that shutdown() empties from the back. The destructor runs shutdown() too, and the
 * m_shutDown flag makes a second run do nothing.
 */
#include "platform/plugin/zlvpluginregistrarmanager.h"

#include "platform/plugin/zlvpluginhostapi.h"
#include "platform/plugin/zlvpluginmessengerbridge.h"

// What a registrar handle points at.
struct ZlvRegistrarSlot final : ZlvRegistrarHandle {
    ZlvRegistrarSlot(const ZlvPluginHostApi *api, ZlvPluginRegistrarManager *owner)
        : ZlvRegistrarHandle{api}
        , manager(owner) {}

    ZlvPluginRegistrarManager *manager;
};

namespace {
// The downcast holds because registrar() makes its handles as ZlvRegistrarSlot; a handle built in
// another way must not come here.
ZlvPluginRegistrarManager *managerOf(ZlvRegistrarRef registrar) {
    return static_cast<ZlvRegistrarSlot *>(registrar)->manager;
}

ZlvPluginMessengerBridge *bridgeOf(ZlvMessengerRef messenger) {
    return static_cast<ZlvPluginMessengerBridge *>(messenger);
}

ZlvMessengerRef hostRegistrarGetMessenger(ZlvRegistrarRef registrar) {
    return managerOf(registrar)->messenger();
}

void hostRegistrarAddPlugin(ZlvRegistrarRef registrar, void *plugin, ZlvPluginDestroyCallback destroy) {
    managerOf(registrar)->addPlugin(plugin, destroy);
}

void hostMessengerSetHandler(ZlvMessengerRef messenger, const char *channel, ZlvMessageCallback callback,
                             void *userData, ZlvReleaseCallback release) {
    bridgeOf(messenger)->setHandler(channel, callback, userData, release);
}

void hostMessengerSendResponse(ZlvMessengerRef messenger, ZlvResponseRef response, const uint8_t *reply,
                               size_t size) {
    bridgeOf(messenger)->sendResponse(response, reply, size);
}

void hostMessengerSend(ZlvMessengerRef messenger, const char *channel, const uint8_t *message, size_t size,
                       ZlvReplyCallback reply, void *userData) {
    bridgeOf(messenger)->send(channel, message, size, reply, userData);
}

// Constant data: creating the table runs no code.
constexpr ZlvPluginHostApi kHostApi{
    kZlvPluginAbiVersion,     &hostRegistrarGetMessenger, &hostRegistrarAddPlugin,
    &hostMessengerSetHandler, &hostMessengerSendResponse, &hostMessengerSend,
};
} // namespace

ZlvPluginRegistrarManager::ZlvPluginRegistrarManager(ZlvBinaryMessenger *nativeMessenger)
    : m_bridge(std::make_unique<ZlvPluginMessengerBridge>(&kHostApi, nativeMessenger)) {}

ZlvPluginRegistrarManager::~ZlvPluginRegistrarManager() {
    shutdown();
}

ZlvRegistrarRef ZlvPluginRegistrarManager::registrar(const QString &pluginName) {
    // A new name gets an empty entry here, filled below. The handle points at the heap object, so
    // later insertions do not move it.
    auto &slot = m_registrars[pluginName];
    if (!slot)
        slot = std::make_unique<ZlvRegistrarSlot>(&kHostApi, this);
    return slot.get();
}

ZlvMessengerRef ZlvPluginRegistrarManager::messenger() {
    return m_bridge.get();
}

void ZlvPluginRegistrarManager::addPlugin(void *plugin, ZlvPluginDestroyCallback destroy) {
    // An object without a callback is not taken over, since shutdown() would call a null pointer.
    if (!plugin || !destroy)
        return;
    if (m_shutDown) {
        destroy(plugin);
        return;
    }
    m_plugins.push_back({plugin, destroy});
}

void ZlvPluginRegistrarManager::shutdown() {
    if (m_shutDown)
        return;
    // Set before the loop, so an object registered from inside a destroy callback is destroyed at
    // once and a nested shutdown() returns.
    m_shutDown = true;
    while (!m_plugins.empty()) {
        // Copied and removed first, so the entry is already off the list while plug-in code runs.
        const OwnedPlugin plugin = m_plugins.back();
        m_plugins.pop_back();
        plugin.destroy(plugin.object);
    }
    // Comes last so that the bridge keeps its handlers while the destroy callbacks run.
    m_bridge->releaseHandlers();
}
