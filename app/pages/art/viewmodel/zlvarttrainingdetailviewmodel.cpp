/*
 * Posts for one organisation's detail during construction, using the id from the route arguments
 * and the coordinates of the location store. The bottom items are fixed and available at once,
 * whatever the request brings. A readable answer is stored first and then announced, so listeners
 * find the model in place when they are called.
 */
#include "app/pages/art/viewmodel/zlvarttrainingdetailviewmodel.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "platform/json/zlvjsonreader.h"
#include "uikit/utils/zlvlocationmanager.h"

using namespace Qt::StringLiterals;

ZLVArtTrainingDetailViewModel::ZLVArtTrainingDetailViewModel(const std::optional<ZlvJson> &routeArguments,
                                                             QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_bottomItems{
          {u"电话地址等报错信息"_s, u"assets/images/art/icon_artTraining_DetailError.png"_s,
           u"art/orgError"_s},
          {u"我是机构立即入驻"_s, u"assets/images/art/icon_artTraining_DetailJoin.png"_s, u"art/orgJoin"_s},
      } {
    const ZLVLocationManager &location = ZLVLocationManager::shareInstance();
    // Latitude and longitude fall back separately, so a store with only one of them sends it
    // beside the default of the other.
    const ZlvJson params{
        {"orgId", orgIdOf(routeArguments).toStdString()},
        {"addrLat", location.lat().value_or(QString::fromLatin1(kDefaultLat)).toStdString()},
        {"addrLng", location.lng().value_or(QString::fromLatin1(kDefaultLng)).toStdString()},
    };
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/art/org/getDetail"_s, params, this, [this](std::optional<ZLVResponse> response) {
            // A missing response or an unreadable body changes nothing and notifies nobody, so to
            // a listener a failure looks like an answer still awaited.
            if (!response)
                return;
            std::optional<ZlvArtTrainingDetailModel> model =
                ZlvArtTrainingDetailModel::fromJson(response->envelopeBody());
            if (!model)
                return;
            m_detailModel = std::move(model);
            notifyListeners();
        });
}

ZLVArtTrainingDetailViewModel::~ZLVArtTrainingDetailViewModel() = default;

QString ZLVArtTrainingDetailViewModel::orgIdOf(const std::optional<ZlvJson> &routeArguments) {
    if (!routeArguments)
        return u"0"_s;
    // Arguments that are present but not an object, such as a list, give "null" like a map without
    // "id", not the "0" of absent arguments.
    if (!routeArguments->is_object())
        return u"null"_s;
    const auto it = routeArguments->find("id");
    return it == routeArguments->end() ? u"null"_s : ZlvJsonReader::textFormOf(*it);
}
