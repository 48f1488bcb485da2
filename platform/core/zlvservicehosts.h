#pragma once

#include <QString>

// The service's base addresses, "https://" + the compiled-in host of each. Tests point every
// base at their in-process sample service; the program never changes them.
class ZlvServiceHosts final {
public:
    [[nodiscard]] static QString apiBase();
    [[nodiscard]] static QString api2Base();
    [[nodiscard]] static QString reportBase();
    [[nodiscard]] static QString mallWebBase();
    [[nodiscard]] static QString webBase();
    [[nodiscard]] static QString imageBase();
    [[nodiscard]] static QString routeHost();

    // Test-only: every network base becomes `origin` (for example "https://127.0.0.1:40123");
    // an empty origin restores the compiled-in hosts.
    static void setOriginOverrideForTesting(const QString &origin);
};
