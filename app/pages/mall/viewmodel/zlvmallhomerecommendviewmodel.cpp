#include "app/pages/mall/viewmodel/zlvmallhomerecommendviewmodel.h"

#include "app/pages/mall/model/zlvmallhomerecmodel.h"
#include "app/pages/mall/model/zlvmallproductmodel.h"
#include "app/pages/mall/viewmodel/zlvmallbannerviewmodel.h"
#include "network/core/zlvquibnetworkrequest.h"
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

std::shared_ptr<ZLVMallHomeItem>
ZLVMallHomeRecommendViewModel::firstEntryOf(const QString &recPosition) const {
    const auto it = m_recObjectList.find(recPosition);
    if (it == m_recObjectList.end() || it->second.empty())
        return nullptr;
    return it->second.front();
}

void ZLVMallHomeRecommendViewModel::_fetchConfigureRecommendAreasDatas() {
    m_pendingPositions = int(m_positions.size());
    for (const ZLVMallHomeConfigureDataTypeItem &position : m_positions) {
        const ZlvJson params{
            {"pageSize", "100"}, {"pageNum", "1"}, {"recPosition", position.recPosition.toStdString()}};
        ZLVQuibNetWorkRequest::POST_RequestForResponse(u"/mkt/getRecObjectList"_s, params, this,
                                                       [this](std::optional<ZLVResponse> response) {
                                                           if (response)
                                                               storeEntries(response->envelopeBody());
                                                           if (--m_pendingPositions == 0)
                                                               positionsCompleted();
                                                       });
    }
}

void ZLVMallHomeRecommendViewModel::storeEntries(const ZlvJson &body) {
    const auto records =
        ZlvJsonReader::records<ZlvMallHomeRecModel>(body, "allAdvList", &ZlvMallHomeRecModel::fromJson);
    if (!records || records->empty())
        return;
    // The entries are filed under the code they carry, not the one asked for.
    QString key;
    ZLVMallHomeItemList items;
    for (const ZlvMallHomeRecModel &record : *records) {
        if (key.isEmpty())
            key = record.recPosition;
        items.push_back(record.mallHomeItem());
    }
    m_recObjectList[key] = std::move(items);
}

void ZLVMallHomeRecommendViewModel::positionsCompleted() {
    qInfo().noquote() << u"---数据全部请求完成recObjectList："_s + recObjectListText();
    const QString bannerCode = m_positions.front().recPosition;
    ZLVMallHomeItemList banner;
    if (const auto it = m_recObjectList.find(bannerCode); it != m_recObjectList.end()) {
        banner = std::move(it->second);
        m_recObjectList.erase(it);
    }
    m_positions.erase(m_positions.begin());
    if (!banner.empty())
        m_bannerViewModel = ZLVMallBannerViewModel::fromHome(banner);
    m_positionsDone = true;
    notifyListeners();
    _fetchPersonRecommendGoodsList();
}

void ZLVMallHomeRecommendViewModel::_fetchPersonRecommendGoodsList() {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mer/mall/getPersonRecommendGoodsList"_s, ZlvJson{{"pageSize", "200"}, {"pageNum", "1"}}, this,
        [this](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            const auto goods = ZlvJsonReader::records<ZlvMallProductModel>(response->envelopeBody(), "list",
                                                                           &ZlvMallProductModel::fromJson);
            if (!goods || goods->empty())
                return;
            ZLVMallHomeItemList items;
            for (const ZlvMallProductModel &product : *goods)
                items.push_back(product.mallHomeItem());
            m_goodsViewModel = ZLVGlobalSectionTemplateProgrammeViewModel::buildWithMallHomeItems(items);
            m_goodsItems = std::move(items);
            m_splitCount = -1;
            notifyListeners();
        });
}

void ZLVMallHomeRecommendViewModel::updateAdaptationGridView(double width, qsizetype room) {
    // A window too narrow for a single cell gets none beside the promotions.
    const qsizetype n =
        qMin(width > 0 ? qsizetype(std::trunc(width / kGoodsCellWidth)) : 0, qMax<qsizetype>(0, room));
    if (!m_goodsItems || qsizetype(m_goodsItems->size()) < n)
        return;
    // The same split again keeps its view models, so the grids keep their cards.
    if (n == m_splitCount)
        return;
    m_splitCount = n;
    const auto middle = m_goodsItems->begin() + n;
    m_sideGoodsViewModel =
        ZLVGlobalSectionTemplateProgrammeViewModel::buildWithMallHomeItems({m_goodsItems->begin(), middle});
    m_goodsViewModel =
        ZLVGlobalSectionTemplateProgrammeViewModel::buildWithMallHomeItems({middle, m_goodsItems->end()});
}

double ZLVMallHomeRecommendViewModel::goodsWidthForWindow(double windowWidth) {
    return windowWidth - 462 - (isDesktopApp() ? 120 : 0);
}

QString ZLVMallHomeRecommendViewModel::recObjectListText() const {
    QStringList parts;
    for (const auto &[code, items] : m_recObjectList) {
        QStringList ids;
        for (const std::shared_ptr<ZLVMallHomeItem> &item : items)
            ids << (item ? item->id.value_or(QString()) : QString());
        parts << code + u": ["_s + ids.join(u", "_s) + u']';
    }
    return u'{' + parts.join(u", "_s) + u'}';
}
