#pragma once

#include <QString>

// The certificate the program trusts besides the system store (the sample service's by default),
// found below share/ beside the program; a build for the real service trusts the system store
// only. Every network client of the program trusts it; TLS errors are never ignored.
class ZlvTls final {
public:
    // Adds the trusted certificate to Qt's default TLS configuration; safe to call more than once.
    // False when the build trusts a certificate that cannot be read.
    static bool installTrustedCa();
    [[nodiscard]] static bool trustsExtraCa();
    // Empty when the build trusts none, or when it is not where it was installed.
    [[nodiscard]] static QString trustedCaPath();
    // A folder that holds the trusted certificate alone, for clients with their own trust store
    // (libVLC's --gnutls-dir-trust).
    [[nodiscard]] static QString trustedCaDir();
};
