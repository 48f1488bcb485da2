/*
 * Sends the GET requests for a page layout and for the coin balance, and turns each answer into a
 * typed record. An answer passes two checks, that a response came at all and that its data reads
 * as the record, before the callback gets it. The record is moved into the callback, which then
 * owns it.
 */
#include "account/mine/viewmodel/zlvzelvocoinsrequests.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvjsontext.h"

#include <QDebug>

using namespace Qt::StringLiterals;

void ZLVZelvoCoinsRequests::layout(const QString &page, const QObject *context,
                                   std::function<void(ZlvZelvoCoinsbgModel)> done) {
    // The page name ends the path, so "taskcenter" asks for "/api/v1/layout/pages/taskcenter".
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(
        ZlvServiceHosts::api2Base() + u"/api/v1/layout/pages/"_s + page, std::nullopt, context,
        [done = std::move(done)](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            qInfo().noquote() << u"返回的~数据："_s + ZlvJsonText::compact(response->data);
            // An unreadable body is still logged above, but the callback is not run for it.
            if (auto layout = ZlvZelvoCoinsbgModel::fromJson(response->data))
                done(std::move(*layout));
        });
}

void ZLVZelvoCoinsRequests::coinCount(const QObject *context,
                                      std::function<void(ZlvZelvoCoinsCountModel)> done) {
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(
        ZlvServiceHosts::api2Base() + u"/api/v1/coin"_s, ZlvJson{{"name", "ZelvoCoin"}}, context,
        [done = std::move(done)](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            if (auto count = ZlvZelvoCoinsCountModel::fromJson(response->data))
                done(std::move(*count));
        });
}
