#include "routes/zlvnativerouteutils.h"

#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvurlencoding.h"

using namespace Qt::StringLiterals;

QString ZLVNativeRouteUtils::getRoute() {
    return u"zlv://"_s + ZlvServiceHosts::routeHost() + u"/app/fromOrvex"_s;
}

QString ZLVNativeRouteUtils::routePrefix() {
    return u"zlv://"_s + ZlvServiceHosts::routeHost() + u"/"_s;
}

QString ZLVNativeRouteUtils::webRoute(const QString &address) {
    return routePrefix() + u"activity/web?webUrl="_s + ZlvUrlEncoding::uriComponent(address);
}
