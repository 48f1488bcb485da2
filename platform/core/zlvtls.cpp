#include "platform/core/zlvtls.h"

#include "zlvconfig.h"

#include <QSslCertificate>
#include <QSslConfiguration>

bool ZlvTls::installTrustedCa() {
    static bool installed = false;
    if (installed)
        return true;
    const auto certs = QSslCertificate::fromPath(trustedCaPath(), QSsl::Pem);
    if (certs.isEmpty())
        return false;
    auto config = QSslConfiguration::defaultConfiguration();
    for (const auto &cert : certs)
        config.addCaCertificate(cert);
    QSslConfiguration::setDefaultConfiguration(config);
    installed = true;
    return true;
}

QString ZlvTls::trustedCaPath() {
    return QString::fromUtf8(zlvconfig::kTrustedCa);
}

QString ZlvTls::trustedCaDir() {
    return QString::fromUtf8(zlvconfig::kTrustedCaDir);
}
