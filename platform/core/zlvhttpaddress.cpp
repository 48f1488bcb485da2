/*
 * Tests a parsed URL; a relative one such as "/a.png" fails for want of a host.
 */
#include "platform/core/zlvhttpaddress.h"

using namespace Qt::StringLiterals;

bool ZlvHttpAddress::isHttp(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http"_s || scheme == u"https"_s);
}
