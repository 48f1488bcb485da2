/*
 * Builds the art home page as a chain of requests in which each step starts only after the
 * previous one has added its sections. That fixes the order as banner, category grid, category
 * list, tabs, organisation grid. A step that fails or cannot be read ends the chain, leaving what
 * was already added. Two counters guard the answers: one for the whole load and one for the
 * organisation grid, which tab taps request again.
 */
#include "app/pages/art/viewmodel/zlvarttrainingviewmodel.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvbackgroundwork.h"
#include "platform/core/zlvjson.h"
#include "platform/json/zlvjsonwriter.h"
#include "sections/core/uisection/mode/art/zlvartbannermodel.h"
#include "sections/core/uisection/mode/art/zlvartcategorymodel.h"
#include "sections/core/uisection/mode/art/zlvartsearchmodel.h"
#include "sections/core/uisection/viewmodel/zlvarttrainingtitlewidgetviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionbannerviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionartprogrammeviewmodel.h"
#include "uikit/utils/zlvlocationmanager.h"

#include <QDebug>
#include <QPointer>

using namespace Qt::StringLiterals;

ZLVArtTrainingViewModel::ZLVArtTrainingViewModel(std::optional<QString> cityCode, QObject *parent)
    : ZLVBaseViewModel(parent)
    , m_cityCode(std::move(cityCode)) {}

ZLVArtTrainingViewModel::~ZLVArtTrainingViewModel() = default;

void ZLVArtTrainingViewModel::excuteInit(const std::optional<ZlvJson> &parmas) {
    if (parmas && parmas->is_object()) {
        const auto it = parmas->find("cityCode");
        // A missing or non-text "cityCode" keeps the current city, so a reload without arguments
        // stays where it was.
        if (it != parmas->end() && it->is_string())
            m_cityCode = QString::fromStdString(it->get<std::string>());
    }
    m_sections.clear();
    // Raising the counter makes every callback of the previous load stale: after a reload, load 1
    // answers compare 1 with 2 and stop.
    fetchBanner(++m_load);
}

void ZLVArtTrainingViewModel::fetchBanner(std::uint64_t load) {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/art/homePage/getBannerContent"_s,
        ZlvJson{{"artAreaDistrict", ZlvJsonWriter::optionalText(m_cityCode)}}, this,
        [this, load](std::optional<ZLVResponse> response) {
            if (load != m_load || !response)
                return;
            // The banner list may be very long: its records and cards are made off the UI loop.
            ZlvBackgroundWork::run(
                this,
                [data = std::move(response->data)]() -> std::shared_ptr<ZLVGlobalSectionBannerViewModel> {
                    std::optional<ZlvArtBannerModel> banner =
                        ZlvArtBannerModel::fromJson(ZLVResponse::envelopeBodyOf(data));
                    if (!banner)
                        return nullptr;
                    return ZLVGlobalSectionBannerViewModel::withArtBannerModel(std::move(*banner));
                },
                [this, load](std::shared_ptr<ZLVGlobalSectionBannerViewModel> banner) {
                    // Checked a second time because a reload may have started while the banner was
                    // being built; without it an old banner would land in the new list.
                    if (load != m_load || !banner)
                        return;
                    // The section must be added before the next request starts, since later steps
                    // append behind it.
                    m_sections.push_back(std::move(banner));
                    notifyListeners();
                    _fetchOrgCategoryList(load);
                });
        });
}

void ZLVArtTrainingViewModel::_fetchOrgCategoryList(std::uint64_t load) {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/art/homePage/orgCategoryList"_s, std::nullopt, this,
        [this, load](std::optional<ZLVResponse> response) {
            if (load != m_load || !response)
                return;
            const ZlvJson &body = response->envelopeBody();
            if (!body.is_array())
                return;
            // Filled in the service's order: seven categories give five in the grid and two in the
            // list. Both stay local until all elements are read.
            std::vector<ZlvArtCategoryModel> grid;
            std::vector<ZlvArtCategoryModel> list;
            for (const ZlvJson &element : body) {
                std::optional<ZlvArtCategoryModel> category = ZlvArtCategoryModel::fromJson(element);
                // One unreadable element drops the whole answer, so neither section is added and
                // the tabs are not requested.
                if (!category)
                    return;
                (grid.size() < kGridCategories ? grid : list).push_back(std::move(*category));
            }
            // Fewer than five categories still give both sections: the list is then empty.
            m_sections.push_back(ZLVGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(grid));
            m_sections.push_back(
                ZLVGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(list, ShowType::list));
            notifyListeners();
            _fetchRecommendTitle(load);
        });
}

void ZLVArtTrainingViewModel::_fetchRecommendTitle(std::uint64_t load) {
    auto tabs = ZLVArtTrainingTitleWidgetViewModel::buildWithArtHome();
    QPointer<ZLVArtTrainingViewModel> self(this);
    // The tabs object is shared and may outlive this view model, hence the guarded pointer. The
    // captured load number makes taps on tabs from before a reload do nothing.
    tabs->tabCallback = [self, load](const ZLVSectionArtProgrammeTitleItem &tab) {
        qInfo().noquote() << u"点击了："_s + tab.title;
        if (self && load == self->m_load)
            self->_fetchRecommendList(load, tab.order);
    };
    m_sections.push_back(std::move(tabs));
    // The first grid is requested with order 1, without waiting for a tap. The tabs are already in
    // the list, so the grid lands below them.
    _fetchRecommendList(load, 1);
}

void ZLVArtTrainingViewModel::_fetchRecommendList(std::uint64_t load, std::int64_t order) {
    const ZLVLocationManager &location = ZLVLocationManager::shareInstance();
    // The city is the one this page was opened for, while the coordinates come from the location
    // manager; the two need not match. The page size goes out as text and the page number as a
    // number.
    const ZlvJson params{
        {"artAreaDistrict", ZlvJsonWriter::optionalText(m_cityCode)},
        {"pageSize", "60"},
        {"order", order},
        {"lat", ZlvJsonWriter::optionalText(location.lat())},
        {"lng", ZlvJsonWriter::optionalText(location.lng())},
        {"pageNum", 1},
    };
    // Counts across loads and is never reset. If the first grid is request 1 and two quick taps
    // make 2 and 3, only answer 3 is used.
    const std::uint64_t request = ++m_recommendRequest;
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/art/homePage/orgRecommend/v2"_s, params, this,
        [this, load, request](std::optional<ZLVResponse> response) {
            // A later tab choice or reload owns the grid now.
            if (load != m_load || request != m_recommendRequest || !response)
                return;
            const std::optional<ZlvArtSearchModel> model =
                ZlvArtSearchModel::fromJson(response->envelopeBody());
            if (!model)
                return;
            // The old grid goes only once its replacement has been read, so a failed tab request
            // keeps it. As the grid is the last section, removing and appending leaves it in the
            // same place.
            removeObjectFromName(ZLVSectionArtProgrammeViewModel::kKindTag);
            m_sections.push_back(ZLVSectionArtProgrammeViewModel::buildWithArtModel(*model));
            notifyListeners();
        });
}

void ZLVArtTrainingViewModel::removeObjectFromName(const QString &kindTag) {
    removeFirstSection(m_sections, kindTag);
}
