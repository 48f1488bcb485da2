#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

// The running application's information as the platform reports it; only the version is used.
// Creating the singleton starts loading it, so the first requests of a run usually go out before
// it has arrived.
class ZLVPackageInfo final {
public:
    [[nodiscard]] static ZLVPackageInfo &instance();
    // Test-only: the next instance() starts loading again.
    static void resetForTesting();

    // The version text, nothing until the platform has delivered it.
    [[nodiscard]] std::optional<QString> packageInfo() const { return m_version; }
    // The version, or the fallback "4.4.9" while it has not arrived.
    [[nodiscard]] QString version() const;

    ~ZLVPackageInfo();

private:
    ZLVPackageInfo();
    void _initDatas();

    std::optional<QString> m_version;
    // Guards the load callback against a reset singleton.
    std::unique_ptr<QObject> m_context;
};
