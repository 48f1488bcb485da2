#include "platform/media/zlvvlcaddress.h"

#include "platform/core/zlvhttpaddress.h"
#include "platform/media/zlvvlcrelay.h"

#include <QUrl>

bool ZlvVlcAddress::isAllowed(const QString &address) {
    return !toMrl(address).isEmpty();
}

QByteArray ZlvVlcAddress::toMrl(const QString &address) {
    const QUrl url(address.trimmed());
    if (!ZlvHttpAddress::isHttp(url))
        return {};
    return url.toEncoded(QUrl::FullyEncoded);
}

QByteArray ZlvVlcAddress::toRelayedMrl(const QString &address) {
    const QByteArray mrl = toMrl(address);
    if (mrl.isEmpty())
        return {};
    return ZlvVlcRelay::relayed(QUrl::fromEncoded(mrl)).toEncoded();
}
