#include "routes/zlvnativerouteutils.h"

#include "platform/core/zlvservicehosts.h"

using namespace Qt::StringLiterals;

QString ZLVNativeRouteUtils::getRoute() {
    return u"zlv://"_s + ZlvServiceHosts::routeHost() + u"/app/fromOrvex"_s;
}

QString ZLVNativeRouteUtils::routePrefix() {
    return u"zlv://"_s + ZlvServiceHosts::routeHost() + u"/"_s;
}
