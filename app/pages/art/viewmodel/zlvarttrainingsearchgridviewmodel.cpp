/*
 * Turns one set of search arguments into request parameters, posts them, and rebuilds the section
 * list from the answer. A running number ties each answer to its search, so answers that come back
 * out of order cannot overwrite newer results. The list is touched only after every check on the
 * answer has passed.
 */
#include "app/pages/art/viewmodel/zlvarttrainingsearchgridviewmodel.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvjson.h"
#include "platform/json/zlvjsonwriter.h"
#include "sections/core/uisection/mode/art/zlvartsearchmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionartprogrammeviewmodel.h"
#include "uikit/utils/zlvlocationmanager.h"

using namespace Qt::StringLiterals;

namespace {
// A category level's id when it reads as a decimal number above 0; anything else counts as absent.
bool isCategoryId(const std::optional<QString> &value) {
    if (!value)
        return false;
    bool ok = false;
    const qlonglong id = value->toLongLong(&ok, 10);
    // "12" passes; "0", "-3", "" and "12a" do not, so a level without a real id leaves its key out
    // of the request.
    return ok && id > 0;
}
} // namespace

ZLVArtTrainingSearchGridViewModel::ZLVArtTrainingSearchGridViewModel(QObject *parent)
    : ZLVBaseViewModel(parent) {}

ZLVArtTrainingSearchGridViewModel::~ZLVArtTrainingSearchGridViewModel() = default;

void ZLVArtTrainingSearchGridViewModel::excuteInit(const std::optional<ZlvJson> &) {}

ZlvJson ZLVArtTrainingSearchGridViewModel::searchParameters(const ZLVArtOrgSearchArguments &arguments) {
    const ZLVLocationManager &location = ZLVLocationManager::shareInstance();
    ZlvJson params{
        {"cityId", ZlvJsonWriter::optionalText(location.cityCode())},
        {"pageSize", 20},
        {"lat", ZlvJsonWriter::optionalText(location.lat())},
        {"lng", ZlvJsonWriter::optionalText(location.lng())},
        {"pageNum", 1},
    };
    // Each level is tested on its own: ids "3", absent and "8" send categoryFirst and
    // categoryThird without categorySecond.
    if (const auto &category = arguments.allCategoryItem) {
        if (isCategoryId(category->value1))
            params["categoryFirst"] = category->value1.toStdString();
        if (isCategoryId(category->value2))
            params["categorySecond"] = category->value2->toStdString();
        if (isCategoryId(category->value3))
            params["categoryThird"] = category->value3->toStdString();
    }
    if (arguments.locationItem)
        params["maxDistance"] = arguments.locationItem->value1.toStdString();
    if (arguments.sortItem)
        params["order"] = arguments.sortItem->value1.toStdString();
    if (arguments.searchText)
        params["searchText"] = arguments.searchText->toStdString();
    // Written after the category item, so it wins when both are given: item id "3" with
    // categoryFirst "7" sends "7".
    if (arguments.categoryFirst)
        params["categoryFirst"] = arguments.categoryFirst->toStdString();
    return params;
}

void ZLVArtTrainingSearchGridViewModel::fetchkArtOrgSearch(const ZLVArtOrgSearchArguments &arguments) {
    // If search 2 starts before answer 1 arrives, answer 1 carries 1 against a counter of 2 and is
    // dropped.
    const std::uint64_t search = ++m_search;
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/art/orgSearchPage/orgSearch"_s, searchParameters(arguments), this,
        [this, search](std::optional<ZLVResponse> response) {
            if (search != m_search || !response)
                return;
            const ZlvJson &body = response->envelopeBody();
            if (!body.is_object())
                return;
            const std::optional<ZlvArtSearchModel> model = ZlvArtSearchModel::fromJson(body);
            if (!model)
                return;
            // Cleared even when the organisation list is empty, so a search without hits removes
            // the old grid.
            items().clear();
            if (!model->orgList.empty())
                items().push_back(ZLVSectionArtProgrammeViewModel::buildWithArtModel(*model));
            notifyListeners();
        });
}
