#pragma once

#include <QString>

// The certificate the program trusts besides the system store (the sample service's by default).
// Every network client of the program trusts it; TLS errors are never ignored.
class ZlvTls final {
public:
    // Adds the trusted certificate to Qt's default TLS configuration; safe to call more than once.
    static bool installTrustedCa();
    [[nodiscard]] static QString trustedCaPath();
    // A folder that holds the trusted certificate alone, for clients with their own trust store
    // (libVLC's --gnutls-dir-trust).
    [[nodiscard]] static QString trustedCaDir();
};
