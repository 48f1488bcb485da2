#include "platform/media/zlvvlcaddress.h"

#include <QUrl>

using namespace Qt::StringLiterals;

bool ZlvVlcAddress::isAllowed(const QString &address) {
    return !toMrl(address).isEmpty();
}

QByteArray ZlvVlcAddress::toMrl(const QString &address) {
    const QUrl url(address.trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http"_s && scheme != u"https"_s)
        return {};
    return url.toEncoded(QUrl::FullyEncoded);
}
