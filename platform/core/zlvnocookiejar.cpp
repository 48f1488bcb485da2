/*
 * Answers every request with no cookies and reports each offered list as not set.
 */
#include "platform/core/zlvnocookiejar.h"

#include <QNetworkCookie>

QList<QNetworkCookie> ZlvNoCookieJar::cookiesForUrl(const QUrl &) const {
    return {};
}

bool ZlvNoCookieJar::setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) {
    return false;
}
