/*
 * Posts the organisation id taken from the route arguments and, once the answer parses, stores the
 * model and notifies listeners; a failed or unreadable answer leaves the model absent and sends no
 * notification.
 */
#include "app/pages/art/viewmodel/zlvarttrainingintroduceviewmodel.h"

#include "network/core/zlvquibnetworkrequest.h"

using namespace Qt::StringLiterals;

ZLVArtTrainingIntroduceViewModel::ZLVArtTrainingIntroduceViewModel(
    const std::optional<ZlvJson> &routeArguments, QObject *parent)
    : ZlvChangeNotifier(parent) {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/art/org/getOrgIntro"_s, ZlvJson{{"orgId", orgIdOf(routeArguments)}}, this,
        [this](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            std::optional<ZlvArtIntroduceModel> model =
                ZlvArtIntroduceModel::fromJson(response->envelopeBody());
            if (!model)
                return;
            m_introduceModel = std::move(model);
            notifyListeners();
        });
}

ZLVArtTrainingIntroduceViewModel::~ZLVArtTrainingIntroduceViewModel() = default;

ZlvJson ZLVArtTrainingIntroduceViewModel::orgIdOf(const std::optional<ZlvJson> &routeArguments) {
    if (!routeArguments)
        return "0";
    // Arguments that are present but not an object, such as an array, send null rather than "0".
    // The check also keeps the key lookup below to objects.
    if (!routeArguments->is_object())
        return nullptr;
    const auto it = routeArguments->find("id");
    return it == routeArguments->end() ? ZlvJson() : *it;
}
