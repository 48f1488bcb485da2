/*
 * Makes Qt's TLS connections accept one certificate configured at build time and installed below
 * the share folder. The lookup of its path is shared by loading and by the folder accessor, and an
 * empty path stands both for no configured certificate and for a folder that was not found.
 */
#include "platform/core/zlvtls.h"

#include "platform/core/zlvinstalllayout.h"
#include "zlvconfig.h"

#include <QDir>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>

bool ZlvTls::installTrustedCa() {
    static bool installed = false;
    if (installed)
        return true;
    if (!trustsExtraCa()) {
        installed = true;
        return true;
    }
    // Only success is remembered, so a failed read is tried again at the next call.
    const auto certs = QSslCertificate::fromPath(trustedCaPath(), QSsl::Pem);
    if (certs.isEmpty())
        return false;
    // The default is copied, extended and set back, which keeps the certificates it already had.
    auto config = QSslConfiguration::defaultConfiguration();
    for (const auto &cert : certs)
        config.addCaCertificate(cert);
    QSslConfiguration::setDefaultConfiguration(config);
    installed = true;
    return true;
}

bool ZlvTls::trustsExtraCa() {
    return zlvconfig::kTrustedCa[0] != '\0';
}

QString ZlvTls::trustedCaPath() {
    if (!trustsExtraCa())
        return {};
    const QFileInfo relative(QString::fromUtf8(zlvconfig::kTrustedCa));
    const QString folder = ZlvInstallLayout::shareFolder(relative.path());
    return folder.isEmpty() ? QString() : QDir(folder).filePath(relative.fileName());
}

QString ZlvTls::trustedCaDir() {
    const QString path = trustedCaPath();
    return path.isEmpty() ? QString() : QFileInfo(path).path();
}
