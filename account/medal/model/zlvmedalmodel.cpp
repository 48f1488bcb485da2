/*
 * Builds the wall request and the wearing request and hands each, with the caller's context and
 * callback, to the network class, leaving the answer to that callback.
 */
#include "account/medal/model/zlvmedalmodel.h"

#include "platform/core/zlvjson.h"

#include "network/core/netenvmanager.h"

#include <QString>

using namespace Qt::StringLiterals;

void ZLVMedalModel::getMedals(const QObject *context, ZLVQuibNetWorkRequest::Callback done) const {
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(NetEnvManager::getUrlByPath(u"api/v1/medal/wall"_s),
                                                   std::nullopt, context, std::move(done));
}

void ZLVMedalModel::updateMedalWear(std::int64_t seq, const QObject *context,
                                    ZLVQuibNetWorkRequest::Callback done) const {
    ZlvJson params = ZlvJson::object();
    // The seq travels as text in a one-element array: 42 gives {"medalSeqs": ["42"]}.
    params["medalSeqs"] = ZlvJson::array({QString::number(seq).toStdString()});
    ZLVQuibNetWorkRequest::put(NetEnvManager::getUrlByPath(u"api/v1/medal/wearing"_s), params, context,
                               std::move(done));
}
