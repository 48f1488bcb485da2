/*
 * Loads the recommendation positions in parallel, and once all have ended, asks for the goods.
 * Each position's answer is turned into entries in background work, stored by code and counted
 * off; the last one separates the banner from the promotions, marks the positions done and
 * notifies. The goods are first offered as one grid, and `updateAdaptationGridView`, called by the
 * page for its window, then divides them between the promotion row and the grid below. The full
 * list is kept, so each new split starts from all the goods.
 */
#include "app/pages/mall/viewmodel/zlvmallhomerecommendviewmodel.h"

#include "app/pages/mall/model/zlvmallhomerecmodel.h"
#include "app/pages/mall/model/zlvmallproductmodel.h"
#include "app/pages/mall/viewmodel/zlvmallbannerviewmodel.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvbackgroundwork.h"
#include "platform/json/zlvjsonreader.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "uikit/utils/zlvpatformview.h"

#include <QDebug>
#include <QStringList>
#include <cmath>

using namespace Qt::StringLiterals;

ZLVMallHomeRecommendViewModel::ZLVMallHomeRecommendViewModel(QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_positions(recommendPositions()) {
    _fetchConfigureRecommendAreasDatas();
}

ZLVMallHomeRecommendViewModel::~ZLVMallHomeRecommendViewModel() = default;

// The order matters: the first position is taken as the banner, the second as the member entry,
// and the rest become the promotion cells in this order. The names of those cells are also the
// keys by which `promotionPath` finds their pages.
std::vector<ZLVMallHomeConfigureDataTypeItem> ZLVMallHomeRecommendViewModel::recommendPositions() {
    return {
        {u"banner"_s, u"2c775d642576464a8c819a0c2fcd55b6"_s},
        {u"会员入口"_s, u"d3c8ddbdf1cd4e679fc72c46b0d5818e"_s},
        {u"限时购"_s, u"717eb1aa8d1541e7ac3981a16d1b9251"_s},
        {u"福利专区"_s, u"b21e1b26cf0a4e44b4739cabc9414492"_s},
        {u"拼团"_s, u"5a77916e609a477c9f4f919964b26136"_s},
        {u"精选品牌"_s, u"be91f386b56640b7b14be47fe0d59c72"_s},
    };
}

// Null both for a position that brought nothing and for one stored with an empty list, so callers
// need a single check.
std::shared_ptr<ZLVMallHomeItem>
ZLVMallHomeRecommendViewModel::firstEntryOf(const QString &recPosition) const {
    const auto it = m_recObjectList.find(recPosition);
    if (it == m_recObjectList.end() || it->second.empty())
        return nullptr;
    return it->second.front();
}

void ZLVMallHomeRecommendViewModel::_fetchConfigureRecommendAreasDatas() {
    // Set in full before the first request goes out, so the count cannot reach zero while some are
    // still unsent.
    m_pendingPositions = int(m_positions.size());
    // Copied, since the handlers outlive this call and the front position is erased once all have
    // ended.
    const QString bannerCode = m_positions.front().recPosition;
    for (const ZLVMallHomeConfigureDataTypeItem &position : m_positions) {
        const ZlvJson params{
            {"pageSize", "100"}, {"pageNum", "1"}, {"recPosition", position.recPosition.toStdString()}};
        ZLVQuibNetWorkRequest::POST_RequestForResponse(
            u"/mkt/getRecObjectList"_s, params, this,
            [this, bannerCode](std::optional<ZLVResponse> response) {
                if (!response) {
                    // A failed request has to be counted as well, or the page would wait for the
                    // positions for good. Each request must reach `positionEnded` exactly once.
                    positionEnded();
                    return;
                }
                ZlvBackgroundWork::run(
                    this,
                    [data = std::move(response->data), bannerCode] {
                        return entriesOf(ZLVResponse::envelopeBodyOf(data), bannerCode);
                    },
                    [this](std::optional<PositionEntries> entries) {
                        if (entries)
                            storeEntries(std::move(*entries));
                        // Runs with or without entries, and after they are stored, because the
                        // last call goes straight on to read all of them.
                        positionEnded();
                    });
            });
    }
}

std::optional<ZLVMallHomeRecommendViewModel::PositionEntries>
ZLVMallHomeRecommendViewModel::entriesOf(const ZlvJson &body, const QString &bannerCode) {
    const auto records =
        ZlvJsonReader::records<ZlvMallHomeRecModel>(body, "allAdvList", &ZlvMallHomeRecModel::fromJson);
    if (!records || records->empty())
        return std::nullopt;
    // The entries are filed under the code they carry, not the one asked for.
    PositionEntries entries;
    entries.items.reserve(records->size());
    QStringList ids;
    ids.reserve(qsizetype(records->size()));
    for (const ZlvMallHomeRecModel &record : *records) {
        // The first non-empty code names the whole answer: records with the codes "", "A" and "B"
        // are all filed under "A".
        if (entries.key.isEmpty())
            entries.key = record.recPosition;
        entries.items.push_back(record.mallHomeItem());
        // An entry without an id adds an empty text, so the ids 1, none and 3 are logged as "1, ,
        // 3".
        ids << entries.items.back()->id.value_or(QString());
    }
    entries.idsText = ids.join(u", "_s);
    if (entries.key == bannerCode)
        entries.banner = ZLVMallBannerViewModel::fromHome(entries.items);
    return entries;
}

// A later answer with the same code replaces the earlier one. Entries, ids and banner are replaced
// together, so the banner candidate matches the list stored under the banner's code.
void ZLVMallHomeRecommendViewModel::storeEntries(PositionEntries entries) {
    m_idsTexts[entries.key] = std::move(entries.idsText);
    if (entries.banner)
        m_bannerCandidate = std::move(entries.banner);
    m_recObjectList[entries.key] = std::move(entries.items);
}

// The counter is changed without a lock, so both the failure path and the background callback have
// to arrive on the same thread.
void ZLVMallHomeRecommendViewModel::positionEnded() {
    if (--m_pendingPositions == 0)
        positionsCompleted();
}

void ZLVMallHomeRecommendViewModel::positionsCompleted() {
    // Logged before the banner is taken out, so its ids appear in the text too.
    qInfo().noquote() << u"---数据全部请求完成recObjectList："_s + recObjectListText();
    const QString bannerCode = m_positions.front().recPosition;
    ZLVMallHomeItemList banner;
    if (const auto it = m_recObjectList.find(bannerCode); it != m_recObjectList.end()) {
        banner = std::move(it->second);
        // With the banner gone, an empty map means that there are no promotions, which is what the
        // page and the promotion row test for.
        m_recObjectList.erase(it);
        m_idsTexts.erase(bannerCode);
    }
    // Makes the member entry the front position. This must happen only once, or a promotion would
    // be lost as well.
    m_positions.erase(m_positions.begin());
    // The banner was made with the entries stored under its code.
    if (!banner.empty())
        m_bannerViewModel = std::move(m_bannerCandidate);
    m_bannerCandidate.reset();
    // Set before the notice, since the page shows just its loading text while this is false.
    m_positionsDone = true;
    notifyListeners();
    // Sent after the notice, so the banner and promotions do not wait for the goods, and stay if
    // these fail.
    _fetchPersonRecommendGoodsList();
}

void ZLVMallHomeRecommendViewModel::_fetchPersonRecommendGoodsList() {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mer/mall/getPersonRecommendGoodsList"_s, ZlvJson{{"pageSize", "200"}, {"pageNum", "1"}}, this,
        [this](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            using Goods =
                std::pair<ZLVMallHomeItemList, std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>>;
            ZlvBackgroundWork::run(
                this,
                [data = std::move(response->data)]() -> std::optional<Goods> {
                    std::optional<ZLVMallHomeItemList> items =
                        ZlvMallProductModel::goodsItemsOf(ZLVResponse::envelopeBodyOf(data));
                    if (!items || items->empty())
                        return std::nullopt;
                    // Built before the list is moved into the result, as the move would leave it
                    // nothing to read.
                    auto grid = ZLVGlobalSectionTemplateProgrammeViewModel::buildWithMallHomeItems(*items);
                    return Goods{std::move(*items), std::move(grid)};
                },
                [this](std::optional<Goods> goods) {
                    if (!goods)
                        return;
                    m_goodsViewModel = std::move(goods->second);
                    m_goodsItems = std::move(goods->first);
                    // No real split has this count, so the next `updateAdaptationGridView` divides
                    // the new goods even if the window has not changed.
                    m_splitCount = -1;
                    notifyListeners();
                });
        });
}

void ZLVMallHomeRecommendViewModel::updateAdaptationGridView(double width, qsizetype room) {
    // A window too narrow for a single cell gets none beside the promotions.
    const qsizetype n =
        qMin(width > 0 ? qsizetype(std::trunc(width / kGoodsCellWidth)) : 0, qMax<qsizetype>(0, room));
    // With too few goods to fill the side, the view models stay as they are: 3 goods and an n of
    // 4, when nothing was split before, all remain in the grid below.
    if (!m_goodsItems || qsizetype(m_goodsItems->size()) < n)
        return;
    // The same split again keeps its view models, so the grids keep their cards.
    if (n == m_splitCount)
        return;
    m_splitCount = n;
    // The first n goods go beside the promotions and the rest below: 30 goods with an n of 4 give
    // 4 and 26.
    const auto middle = m_goodsItems->begin() + n;
    m_sideGoodsViewModel =
        ZLVGlobalSectionTemplateProgrammeViewModel::buildWithMallHomeItems({m_goodsItems->begin(), middle});
    m_goodsViewModel =
        ZLVGlobalSectionTemplateProgrammeViewModel::buildWithMallHomeItems({middle, m_goodsItems->end()});
}

// A window of 1200 gives 738, or 618 in the desktop app. Narrow windows give a negative width,
// which `updateAdaptationGridView` treats as no cells.
double ZLVMallHomeRecommendViewModel::goodsWidthForWindow(double windowWidth) {
    return windowWidth - 462 - (isDesktopApp() ? 120 : 0);
}

// Gives text such as "{A: [1, 2], B: [7]}", using the ids joined earlier in the background work
// rather than going through the items again.
QString ZLVMallHomeRecommendViewModel::recObjectListText() const {
    QStringList parts;
    for (const auto &[code, items] : m_recObjectList) {
        const auto ids = m_idsTexts.find(code);
        parts << code + u": ["_s + (ids == m_idsTexts.end() ? QString() : ids->second) + u']';
    }
    return u'{' + parts.join(u", "_s) + u'}';
}
