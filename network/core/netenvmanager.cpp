/*
 * Joins a path to the second API base with one slash, adding it only when missing.
 */
#include "network/core/netenvmanager.h"

#include "platform/core/zlvservicehosts.h"

QString NetEnvManager::getUrlByPath(const QString &path) {
    if (path.startsWith(u'/'))
        return ZlvServiceHosts::api2Base() + path;
    return ZlvServiceHosts::api2Base() + u'/' + path;
}
