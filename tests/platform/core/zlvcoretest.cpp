/*
 * Tests small platform services: change notification, the platform override, service addresses,
 * certificate trust and the search for share folders. Several keep process-wide state behind
 * static functions, so the tests that set an override also clear it at their end; otherwise later
 * tests in the same process would run under it. Installing the certificate likewise changes Qt's
 * default TLS configuration for the whole process. The share folder test works in a temporary
 * directory tree of its own.
 */
#include "platform/core/zlvinstalllayout.h"
#include "platform/core/zlvplatform.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/core/zlvtls.h"
#include "platform/core/zlvvaluenotifier.h"

#include "zlvconfig.h"

#include <QDir>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslCertificateExtension>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ZlvValueNotifierTest, NotifiesOnlyOnADifferentValueAndStopsWithItsContext) {
    ZlvValueNotifier<int> value(1);
    int calls = 0;
    auto context = std::make_unique<QObject>();
    // The context object bounds the listener's life: once it is destroyed, the change to 3 below
    // no longer reaches the counter, which stays at 1.
    value.addListener(context.get(), [&] { ++calls; });
    value.setValue(1);
    EXPECT_EQ(calls, 0);
    value.setValue(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value.value(), 2);
    context.reset();
    value.setValue(3);
    EXPECT_EQ(calls, 1);
}

TEST(ZlvPlatformTest, OverrideReachesTheDesktopTestAndTheSystemName) {
    EXPECT_TRUE(ZlvPlatform::isDesktop());
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    EXPECT_FALSE(ZlvPlatform::isDesktop());
    EXPECT_EQ(ZlvPlatform::operatingSystem(), QStringLiteral("android"));
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::macos);
    EXPECT_TRUE(ZlvPlatform::isDesktop());
    // Clearing the override returns to the real platform, which this test takes to be Linux.
    ZlvPlatform::setOverrideForTesting(std::nullopt);
    EXPECT_EQ(ZlvPlatform::operatingSystem(), QStringLiteral("linux"));
}

TEST(ZlvServiceHostsTest, BasesAreHttpsAndFollowTheTestOrigin) {
    EXPECT_TRUE(ZlvServiceHosts::apiBase().startsWith(QStringLiteral("https://")));
    ZlvServiceHosts::setOriginOverrideForTesting(QStringLiteral("https://127.0.0.1:1234"));
    EXPECT_EQ(ZlvServiceHosts::api2Base(), QStringLiteral("https://127.0.0.1:1234"));
    ZlvServiceHosts::setOriginOverrideForTesting({});
    EXPECT_NE(ZlvServiceHosts::reportBase(), QStringLiteral("https://127.0.0.1:1234"));
}

TEST(ZlvServiceHostsTest, EveryBaseIsHttpsOfItsHostAndTheTestOriginReplacesThemAll) {
    using Base = QString (*)();
    // Pairs each address function with its configured host, so the same table can be checked three
    // times: before the override, under it, and after it is cleared.
    const std::pair<Base, const char *> bases[] = {
        {&ZlvServiceHosts::apiBase, zlvconfig::kApiHost},
        {&ZlvServiceHosts::api2Base, zlvconfig::kApi2Host},
        {&ZlvServiceHosts::reportBase, zlvconfig::kReportHost},
        {&ZlvServiceHosts::mallWebBase, zlvconfig::kMallWebHost},
        {&ZlvServiceHosts::webBase, zlvconfig::kWebHost},
        {&ZlvServiceHosts::imageBase, zlvconfig::kImageHost},
    };
    for (const auto &[base, host] : bases)
        EXPECT_EQ(base(), QStringLiteral("https://") + QString::fromUtf8(host)) << host;
    ZlvServiceHosts::setOriginOverrideForTesting(QStringLiteral("https://127.0.0.1:1234"));
    for (const auto &[base, host] : bases)
        EXPECT_EQ(base(), QStringLiteral("https://127.0.0.1:1234")) << host;
    // Not a network base: route addresses keep their host.
    EXPECT_EQ(ZlvServiceHosts::routeHost(), QString::fromUtf8(zlvconfig::kRouteHost));
    ZlvServiceHosts::setOriginOverrideForTesting({});
    for (const auto &[base, host] : bases)
        EXPECT_EQ(base(), QStringLiteral("https://") + QString::fromUtf8(host)) << host;
}

TEST(ZlvTlsTest, TheTrustedCertificateJoinsQtsDefaultTrustAndSitsInItsOwnFolder) {
    // fromPath gives an empty list when it finds no certificate, so the check below covers a
    // missing file as well as an unusable one.
    const auto trusted = QSslCertificate::fromPath(ZlvTls::trustedCaPath(), QSsl::Pem);
    ASSERT_FALSE(trusted.isEmpty()) << ZlvTls::trustedCaPath().toStdString();
    EXPECT_TRUE(ZlvTls::installTrustedCa());
    // The second call shows that installing again succeeds, so callers need not track whether it
    // was done.
    EXPECT_TRUE(ZlvTls::installTrustedCa());
    // Read after the installation, because defaultConfiguration returns a copy that later changes
    // do not reach.
    const auto defaults = QSslConfiguration::defaultConfiguration().caCertificates();
    for (const auto &certificate : trusted)
        EXPECT_TRUE(defaults.contains(certificate));
    // The folder given to clients with their own trust store holds a copy of that certificate alone.
    const QDir folder(ZlvTls::trustedCaDir());
    const QStringList files = folder.entryList(QDir::Files);
    // Fatal, because first() below needs a file to exist, and exactly one, since any further file
    // would widen what those clients trust.
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QSslCertificate::fromPath(folder.filePath(files.first()), QSsl::Pem), trusted);
}

TEST(ZlvTlsTest, TheSampleCertificateIsALeafForTheLoopbackNamesOnly) {
    // Canonical paths resolve symbolic links, so the same file reached by two routes still
    // matches. A build set up with another certificate skips the test, as the names checked below
    // belong to the sample alone.
    if (QFileInfo(ZlvTls::trustedCaPath()).canonicalFilePath() !=
        QFileInfo(QString::fromUtf8(zlvconfig::kSampleCert)).canonicalFilePath())
        GTEST_SKIP() << "the build trusts another certificate";
    const auto certificates = QSslCertificate::fromPath(QString::fromUtf8(zlvconfig::kSampleCert), QSsl::Pem);
    ASSERT_EQ(certificates.size(), 1);
    const QSslCertificate &certificate = certificates.first();
    const auto names = certificate.subjectAlternativeNames();
    // The total of 2, together with one address and one DNS name below, rules out any further name
    // in the certificate.
    EXPECT_EQ(names.size(), 2);
    EXPECT_EQ(names.values(QSsl::IpAddressEntry), QStringList{QStringLiteral("127.0.0.1")});
    EXPECT_EQ(names.values(QSsl::DnsEntry), QStringList{QStringLiteral("localhost")});
    // Without this flag the test would pass for a certificate that lacks the extension, since the
    // loop would then check nothing.
    bool sawBasicConstraints = false;
    for (const auto &extension : certificate.extensions()) {
        if (extension.oid() != QStringLiteral("2.5.29.19"))
            continue;
        sawBasicConstraints = true;
        EXPECT_TRUE(extension.isCritical());
        const QVariantMap constraints = extension.value().toMap();
        // Checked first, because a missing entry would also read as false and look like a proper
        // leaf certificate.
        ASSERT_TRUE(constraints.contains(QStringLiteral("ca")));
        EXPECT_FALSE(constraints.value(QStringLiteral("ca")).toBool());
    }
    EXPECT_TRUE(sawBasicConstraints);
}

TEST(ZlvInstallLayoutTest, ShareFoldersAreFoundBesideTheBuildTreeAndTheInstalledLayout) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir top(root.path());
    // The build tree: bin/ beside share/; an installed copy: lib/<package>/ two levels below.
    ASSERT_TRUE(top.mkpath(u"build/bin"_s) && top.mkpath(u"build/share/zelvotv-sample-service/data"_s));
    ASSERT_TRUE(top.mkpath(u"usr/lib/zelvotv"_s) && top.mkpath(u"usr/share/zelvotv-sample-service/data"_s));
    ASSERT_TRUE(top.mkpath(u"elsewhere/bin"_s));
    // The first folder finds share one level up, the second two levels up. The third exists but
    // has no share folder near it, so the result is an empty string.
    const struct {
        QString executableFolder;
        QString expected;
    } cases[] = {
        {top.filePath(u"build/bin"_s), top.filePath(u"build/share/zelvotv-sample-service/data"_s)},
        {top.filePath(u"usr/lib/zelvotv"_s), top.filePath(u"usr/share/zelvotv-sample-service/data"_s)},
        {top.filePath(u"elsewhere/bin"_s), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZlvInstallLayout::shareFolder(u"zelvotv-sample-service/data"_s, c.executableFolder), c.expected)
            << c.executableFolder.toStdString();
    // The requested folder itself must exist: its parent is present under build/share, but that is
    // not enough.
    EXPECT_EQ(ZlvInstallLayout::shareFolder(u"zelvotv-sample-service/none"_s, top.filePath(u"build/bin"_s)), QString());
}
