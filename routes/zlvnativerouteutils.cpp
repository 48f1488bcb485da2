/*
 * Builds the app's route URIs from the configured host and takes incoming ones apart into name and
 * arguments.
 */
#include "routes/zlvnativerouteutils.h"
#include "platform/core/zlvjson.h"

#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvurlencoding.h"

using namespace Qt::StringLiterals;

QString ZLVNativeRouteUtils::getRoute() {
    return u"zlv://"_s + ZlvServiceHosts::routeHost() + u"/app/fromOrvex"_s;
}

QString ZLVNativeRouteUtils::routePrefix() {
    return u"zlv://"_s + ZlvServiceHosts::routeHost() + u"/"_s;
}

// Encoding the address keeps its own "?" and "&" from being read as part of the outer query.
QString ZLVNativeRouteUtils::webRoute(const QString &address) {
    return routePrefix() + u"activity/web?webUrl="_s + ZlvUrlEncoding::uriComponent(address);
}

std::optional<QUrl> ZLVNativeRouteUtils::parseJumpUri(const QString &text) {
    if (text.isEmpty())
        return std::nullopt;
    const QUrl uri(text, QUrl::TolerantMode);
    if (!uri.isValid())
        return std::nullopt;
    return uri;
}

QString ZLVNativeRouteUtils::routeNameOf(const QUrl &uri) {
    // An empty path gives an empty name.
    return uri.path().mid(1);
}

ZlvJson ZLVNativeRouteUtils::queryArgumentsOf(const QUrl &uri) {
    // Handed over still encoded, so a "%26" inside a value is not mistaken for a separator.
    return ZlvUrlEncoding::queryArguments(uri.query(QUrl::FullyEncoded));
}
