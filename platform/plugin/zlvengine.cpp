/*
 * Ties the program's and the native messenger together and owns what plug-ins depend on. Services
 * and libraries are kept in insertion order, which shutdown walks backwards. The destructor runs
 * the same shutdown, so an explicit earlier call is optional.
 */
#include "platform/plugin/zlvengine.h"

#include <algorithm>

ZlvEngine::ZlvEngine()
    : m_registrars(std::make_unique<ZlvPluginRegistrarManager>(&m_nativeMessenger)) {
    ZlvInProcessMessenger::connect(m_messenger, m_nativeMessenger);
}

ZlvEngine::~ZlvEngine() {
    shutdown();
}

void ZlvEngine::adoptLibrary(std::unique_ptr<ZlvPluginLibrary> library) {
    if (library)
        m_libraries.push_back(std::move(library));
}

void ZlvEngine::setService(const QString &name, std::shared_ptr<void> service) {
    const auto it = std::find_if(m_services.begin(), m_services.end(),
                                 [&](const auto &entry) { return entry.first == name; });
    // Erasing first means a replacement is appended at the end and counts as the newest at
    // shutdown.
    if (it != m_services.end())
        m_services.erase(it);
    if (service && !m_shutDown)
        m_services.emplace_back(name, std::move(service));
}

std::shared_ptr<void> ZlvEngine::service(const QString &name) const {
    const auto it = std::find_if(m_services.begin(), m_services.end(),
                                 [&](const auto &entry) { return entry.first == name; });
    return it == m_services.end() ? nullptr : it->second;
}

void ZlvEngine::shutdown() {
    if (m_shutDown)
        return;
    // Set before the teardown, so a nested shutdown call returns and setService stores nothing
    // more.
    m_shutDown = true;
    m_registrars->shutdown();
    while (!m_services.empty())
        m_services.pop_back();
    while (!m_libraries.empty())
        m_libraries.pop_back();
}
