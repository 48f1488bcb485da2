#pragma once

#include "platform/core/zlvjson.h"
#include <QString>
#include <QUrl>
#include <optional>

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

    // A route or jump address from data, read tolerantly: server addresses hold raw blanks, "{",
    // "}", "|" or a lone "%" in their query, which are taken as written. Nothing for the empty
    // text or a text that is still no URI (such as "http://[::1").
    [[nodiscard]] static std::optional<QUrl> parseJumpUri(const QString &text);
    // The route name of a jump address: its path without the first character ("/filterpage"
    // gives "filterpage").
    [[nodiscard]] static QString routeNameOf(const QUrl &uri);
    // Its query parameters as a map of decoded texts: "+" reads as a blank, a repeated key keeps
    // its last value.
    [[nodiscard]] static ZlvJson queryArgumentsOf(const QUrl &uri);
};
