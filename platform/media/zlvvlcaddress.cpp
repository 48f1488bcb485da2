/*
 * Turns an address into the percent-encoded form libVLC takes, or an empty array when it is
 * refused. The check and the relayed form both go through toMrl(), so one scheme test decides for
 * all.
 */
#include "platform/media/zlvvlcaddress.h"

#include "platform/core/zlvhttpaddress.h"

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

QByteArray ZlvVlcAddress::toRelayedMrl(const QString &address, ZlvVlcRelay::Session session) {
    const QByteArray mrl = toMrl(address);
    if (mrl.isEmpty())
        return {};
    return ZlvVlcRelay::relayed(session, QUrl::fromEncoded(mrl)).toEncoded();
}
