#pragma once

#include <QNetworkCookieJar>

// A cookie jar that stores nothing and hands out nothing, for the network managers that fetch
// what servers name (media, pictures): a cookie one server sets is never sent back, to it or to
// any other address.
class ZlvNoCookieJar final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;

    [[nodiscard]] QList<QNetworkCookie> cookiesForUrl(const QUrl &url) const override;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &cookies, const QUrl &url) override;
};
