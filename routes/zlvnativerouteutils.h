#pragma once

#include <QString>

// Route URIs: "zlv://" + the route host + "/" + path [+ query].
class ZLVNativeRouteUtils final {
public:
    ZLVNativeRouteUtils() = delete;

    // The route URI of messages to native code: the prefix without its slash + "/app/fromOrvex".
    [[nodiscard]] static QString getRoute();
    // "zlv://<route host>/": what every route URI starts with.
    [[nodiscard]] static QString routePrefix();
    // The web route URI of a web address: routePrefix() + "activity/web?webUrl=" + the address as
    // one URI component.
    [[nodiscard]] static QString webRoute(const QString &address);
};
