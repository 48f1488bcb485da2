/*
 * Sends a report as a single request whose data is all in the address: report completes the
 * caller's JSON fields, then reportUrl writes them out as the query.
 */
#include "uikit/utils/zlvcommonmodel.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvplatform.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvdeviceid.h"
#include "platform/services/zlvurlencoding.h"

using namespace Qt::StringLiterals;

namespace {
const char *reportOs() {
    switch (ZlvPlatform::current()) {
    case ZlvPlatformKind::android:
        return "Android";
    case ZlvPlatformKind::ios:
        return "iOS";
    case ZlvPlatformKind::windows:
        return "Windows";
    default:
        return "Other";
    }
}
} // namespace

void ZLVCommonModel::report(ZlvJson params) {
    // Anything but an object, null included, is swapped for an empty one, so the fields below can
    // be set by key.
    if (!params.is_object())
        params = ZlvJson::object();
    if (!params.contains("pj") || params["pj"].is_null())
        params["pj"] = "zelvoMedalCoins";
    // Unlike pj, which a caller may choose, os and uid overwrite whatever was passed in.
    params["os"] = reportOs();
    const auto &userId = ZLVUserInfoViewModel::shareInstance().userId();
    // With no user id the key stays in the report, holding null.
    params["uid"] = userId ? ZlvJson(userId->toStdString()) : ZlvJson(nullptr);
    if (ZlvPlatform::isAndroid() || ZlvPlatform::isIOS())
        params["did"] = ZlvDeviceId::current().toStdString();
    // Fire and forget: nobody waits for the answer and a failure is lost.
    ZLVQuibNetWorkRequest::report(reportUrl(params));
}

QString ZLVCommonModel::reportUrl(const ZlvJson &params) {
    // Keys and values are encoded: titles from the server must not change the query.
    QString url = ZlvServiceHosts::reportBase() + u"/s.gif?"_s;
    for (const auto &[key, value] : params.items()) {
        url += ZlvUrlEncoding::queryComponent(QString::fromStdString(key)) + u'=' +
               ZlvUrlEncoding::queryValue(value) + u'&';
    }
    // The last pair keeps its ampersand too: a=1 and b=2 end the address in ?a=1&b=2&.
    return url;
}
