#pragma once

#include "platform/channels/zlvinprocessmessenger.h"
#include "platform/plugin/zlvpluginlibrary.h"
#include "platform/plugin/zlvpluginregistrarmanager.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

// The engine the runner creates: the two ends of the messenger (the program's and the native one
// that plug-ins and native services answer on), the registrar manager, the native services and the
// loaded plug-in libraries.
//
// Shutting down destroys the plug-ins (newest first), takes their handlers off the messenger,
// releases the services (newest first) and then unloads the libraries (newest first).
class ZlvEngine final {
public:
    // Names of the native services the runner registers.
    static constexpr const char *kWindowManagerService = "window_manager";
    static constexpr const char *kMediaPlayerService = "media_player";

    ZlvEngine();
    ~ZlvEngine();
    ZlvEngine(const ZlvEngine &) = delete;
    ZlvEngine &operator=(const ZlvEngine &) = delete;

    // The program's end: what it sends reaches the native handlers, and the other way round.
    [[nodiscard]] ZlvBinaryMessenger &messenger() { return m_messenger; }
    [[nodiscard]] ZlvBinaryMessenger &nativeMessenger() { return m_nativeMessenger; }
    [[nodiscard]] ZlvPluginRegistrarManager &registrarManager() { return *m_registrars; }

    // Keeps a plug-in library loaded until shutdown.
    void adoptLibrary(std::unique_ptr<ZlvPluginLibrary> library);
    [[nodiscard]] std::size_t libraryCount() const { return m_libraries.size(); }

    // A native service under a name; a later one replaces it, null removes it. The engine keeps it
    // alive until shutdown.
    void setService(const QString &name, std::shared_ptr<void> service);
    [[nodiscard]] std::shared_ptr<void> service(const QString &name) const;
    template <class T> [[nodiscard]] std::shared_ptr<T> serviceAs(const QString &name) const {
        return std::static_pointer_cast<T>(service(name));
    }

    void shutdown();
    [[nodiscard]] bool isShutDown() const { return m_shutDown; }

private:
    ZlvInProcessMessenger m_messenger;
    ZlvInProcessMessenger m_nativeMessenger;
    std::unique_ptr<ZlvPluginRegistrarManager> m_registrars;
    std::vector<std::pair<QString, std::shared_ptr<void>>> m_services;
    std::vector<std::unique_ptr<ZlvPluginLibrary>> m_libraries;
    bool m_shutDown = false;
};
