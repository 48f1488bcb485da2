/*
 * Builds the base addresses from compiled-in hosts, unless an origin is set, which then replaces
 * them all.
 */
#include "platform/core/zlvservicehosts.h"

#include "zlvconfig.h"

namespace {
QString g_origin;

QString base(const char *host) {
    // The origin is returned whole, so it must bring its own scheme and port; only a compiled-in
    // host gets the https prefix.
    if (!g_origin.isEmpty())
        return g_origin;
    return QStringLiteral("https://") + QString::fromUtf8(host);
}
} // namespace

QString ZlvServiceHosts::apiBase() {
    return base(zlvconfig::kApiHost);
}
QString ZlvServiceHosts::api2Base() {
    return base(zlvconfig::kApi2Host);
}
QString ZlvServiceHosts::reportBase() {
    return base(zlvconfig::kReportHost);
}
QString ZlvServiceHosts::mallWebBase() {
    return base(zlvconfig::kMallWebHost);
}
QString ZlvServiceHosts::webBase() {
    return base(zlvconfig::kWebHost);
}
QString ZlvServiceHosts::imageBase() {
    return base(zlvconfig::kImageHost);
}
// A bare host without a scheme, which the origin override leaves unchanged.
QString ZlvServiceHosts::routeHost() {
    return QString::fromUtf8(zlvconfig::kRouteHost);
}

void ZlvServiceHosts::setOriginOverrideForTesting(const QString &origin) {
    g_origin = origin;
}
