/*
 * Loads the banner, the icons and the goods of one category in a chain: each handler stores its
 * result, notifies the listeners and, but for the last, sends the next request. Listeners can
 * therefore see the page grow in three steps, with the later parts still null. The banner and the
 * goods are built in background work that gets just the answer's data and touches no member; the
 * members are set in the callback that follows. Nothing here retries or starts the chain again.
 */
#include "app/pages/mall/viewmodel/zlvmallhomeotherviewmodel.h"

#include "app/pages/mall/model/zlvmallhomenavimodel.h"
#include "app/pages/mall/model/zlvmallotherbannermodel.h"
#include "app/pages/mall/model/zlvmallproductmodel.h"
#include "app/pages/mall/viewmodel/zlvmallbannerviewmodel.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvbackgroundwork.h"
#include "platform/json/zlvjsonreader.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionmallactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"

using namespace Qt::StringLiterals;

ZLVMallHomeOtherViewModel::ZLVMallHomeOtherViewModel(std::int64_t cateId, QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_cateId(cateId) {
    _fetchSectionList();
}

ZLVMallHomeOtherViewModel::~ZLVMallHomeOtherViewModel() = default;

// The category id goes out under a different key in each of the three requests: `chantCate` here,
// then `cateId`, then `bigCategory`.
void ZLVMallHomeOtherViewModel::_fetchSectionList() {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mer/v1/getChantCatePageSectionList"_s, ZlvJson{{"chantCate", m_cateId}}, this,
        [this](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            // Sections may come by the thousand: the banner is made off the UI loop.
            using Banner = std::shared_ptr<ZLVMallBannerViewModel>;
            ZlvBackgroundWork::run(
                this,
                [data = std::move(response->data)]() -> std::optional<Banner> {
                    const auto sections = ZlvJsonReader::records<ZlvMallOtherBannerModel>(
                        ZLVResponse::envelopeBodyOf(data), "merMallGoodsSectionList",
                        &ZlvMallOtherBannerModel::fromJson);
                    if (!sections)
                        return std::nullopt;
                    if (sections->empty())
                        return Banner();
                    ZLVMallHomeItemList items;
                    items.reserve(sections->size());
                    for (const ZlvMallOtherBannerModel &section : *sections)
                        items.push_back(section.mallHomeItem());
                    return ZLVMallBannerViewModel::fromHome(items);
                },
                [this](std::optional<Banner> banner) {
                    if (!banner)
                        return;
                    m_bannerViewModel = std::move(*banner);
                    // Notified before the next request is sent, so the banner does not wait for
                    // the icons or depend on their success.
                    notifyListeners();
                    _fetchCategoryList();
                });
        });
}

// Runs once the sections have been handled, whether or not they gave a banner. The records are
// read directly in the handler here, without background work.
void ZLVMallHomeOtherViewModel::_fetchCategoryList() {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mer/mall/getSmallCategoryList"_s, ZlvJson{{"cateId", m_cateId}}, this,
        [this](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            const auto categories = ZlvJsonReader::records<ZlvMallHomeNaviModel>(
                response->envelopeBody(), "chantCategoryList", &ZlvMallHomeNaviModel::fromJson);
            if (!categories)
                return;
            ZLVMallHomeItemList items;
            for (const ZlvMallHomeNaviModel &category : *categories)
                items.push_back(category.mallHomeItem(false));
            // Made for an empty list too, so a non-null pointer means that the answer came, not
            // that there are icons.
            m_categoryViewModel = std::make_shared<ZLVGlobalSectionMallActivityAreaViewModel>(items);
            // Shown now rather than with the goods: when the goods fail the icons still show.
            notifyListeners();
            _fetchSelectVipGoodsList();
        });
}

// The end of the chain. It asks for page 1 with up to 100 goods and requests no further page, so
// goods beyond that are not loaded.
void ZLVMallHomeOtherViewModel::_fetchSelectVipGoodsList() {
    const ZlvJson params{{"bigCategory", m_cateId},
                         {"searchType", "perPrice"},
                         {"searchModel", "desc"},
                         {"pageNum", 1},
                         {"pageSize", 100}};
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mer/mall/selectVipGoodsList"_s, params, this, [this](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            using Grid = std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>;
            ZlvBackgroundWork::run(
                this,
                [data = std::move(response->data)]() -> Grid {
                    // Null stands for an answer that could not be read; the callback then leaves
                    // the goods unset and sends no notice.
                    const std::optional<ZLVMallHomeItemList> items =
                        ZlvMallProductModel::goodsItemsOf(ZLVResponse::envelopeBodyOf(data));
                    return items ? ZLVGlobalSectionTemplateProgrammeViewModel::buildWithMallHomeItems(*items)
                                 : nullptr;
                },
                [this](Grid goods) {
                    if (!goods)
                        return;
                    m_goodsViewModel = std::move(goods);
                    notifyListeners();
                });
        });
}
