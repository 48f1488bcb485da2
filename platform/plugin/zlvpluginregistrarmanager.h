#pragma once

#include "platform/channels/zlvbinarymessenger.h"
#include "platform/plugin/zlvpluginapi.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

class ZlvPluginMessengerBridge;
struct ZlvRegistrarSlot;

// Hands out one registrar handle per plug-in and owns what plug-ins hand over until the engine shuts
// down. Plug-ins talk through the native end of the engine's messenger.
class ZlvPluginRegistrarManager final {
public:
    explicit ZlvPluginRegistrarManager(ZlvBinaryMessenger *nativeMessenger);
    ~ZlvPluginRegistrarManager();
    ZlvPluginRegistrarManager(const ZlvPluginRegistrarManager &) = delete;
    ZlvPluginRegistrarManager &operator=(const ZlvPluginRegistrarManager &) = delete;

    // The registrar handle of the named plug-in, made at first request; valid as long as the manager.
    [[nodiscard]] ZlvRegistrarRef registrar(const QString &pluginName);
    // The messenger handle plug-ins get from their registrar.
    [[nodiscard]] ZlvMessengerRef messenger();

    // Owns `plugin` from now on; `destroy` runs at shutdown. After shutdown it runs at once.
    void addPlugin(void *plugin, ZlvPluginDestroyCallback destroy);

    // Destroys the plug-ins, newest first, then takes the handlers that plug-in code installed off the
    // messenger. Afterwards no plug-in code is called any more, so the libraries may be unloaded.
    void shutdown();

private:
    struct OwnedPlugin {
        void *object;
        ZlvPluginDestroyCallback destroy;
    };

    std::unique_ptr<ZlvPluginMessengerBridge> m_bridge;
    std::map<QString, std::unique_ptr<ZlvRegistrarSlot>> m_registrars;
    std::vector<OwnedPlugin> m_plugins;
    bool m_shutDown = false;
};
