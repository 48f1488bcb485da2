/*
 * Joins the shop's base address with a path and a query, wraps the result as a route URI and hands
 * that to the method channel. The address functions only build strings and open nothing. What they
 * return goes to open, which does the wrapping itself, so it takes the plain address and not a URI
 * that webRouteUri has already made.
 */
#include "sections/core/uisection/zlvmallweblink.h"

#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvurlencoding.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"

#include <QDebug>

using namespace Qt::StringLiterals;

// The ids come from server data: encoded as a query component they cannot add parameters of
// their own to the shop's address.
QString ZLVMallWebLink::goodsDetailAddress(const QString &detailId) {
    return ZlvServiceHosts::mallWebBase() + u"/pages/goods/detail/detail?id="_s +
           ZlvUrlEncoding::queryComponent(detailId) + u"&type=normal&hideNav=1&hideShare=1"_s;
}

QString ZLVMallWebLink::categoryGoodsAddress(const QString &detailId) {
    return ZlvServiceHosts::mallWebBase() + u"/pages/goods/searchPage/goods?smallCategory="_s +
           ZlvUrlEncoding::queryComponent(detailId) + u"&hideNav=1&hideShare=1"_s;
}

// `path` goes in unencoded and must not bring a "?" of its own, since one is appended here: "/a"
// gives the base followed by "/a?hideNav=1&hideShare=1".
QString ZLVMallWebLink::pageAddress(const QString &path) {
    return ZlvServiceHosts::mallWebBase() + path + u"?hideNav=1&hideShare=1"_s;
}

QString ZLVMallWebLink::webRouteUri(const QString &address) {
    return ZLVNativeRouteUtils::webRoute(address);
}

void ZLVMallWebLink::open(const QString &address) {
    qInfo().noquote() << u"pathH5："_s + ZlvConsoleText::address(address);
    ZLVMethodChannel::instance().excuteJumpWithRoutePath(webRouteUri(address));
}
