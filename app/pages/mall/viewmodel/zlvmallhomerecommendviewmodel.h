#pragma once

#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvjson.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeconfiguredatatypeitem.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"

#include <QString>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class ZLVGlobalSectionTemplateProgrammeViewModel;
class ZLVMallBannerViewModel;

// The mall's recommendation page: six recommendation positions asked for at once (the banner,
// the member entry and four promotions), then the recommended goods, which are split between the
// row beside the promotions and the grid below by the width they get.
//
// A position whose request fails, or whose answer cannot be read, counts as empty: the completion
// step runs once all six have ended either way, and the goods are asked for after it. A position's
// entries (and the banner made of them) and the goods are made off the UI loop: lists may be
// tens of thousands long.
class ZLVMallHomeRecommendViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    using RecObjectList = std::map<QString, ZLVMallHomeItemList>;

    static constexpr int kGoodsCellWidth = 150;

    // Starts the position requests.
    explicit ZLVMallHomeRecommendViewModel(QObject *parent = nullptr);
    ~ZLVMallHomeRecommendViewModel() override;

    // The six positions in request order: banner, 会员入口, 限时购, 福利专区, 拼团, 精选品牌.
    [[nodiscard]] static std::vector<ZLVMallHomeConfigureDataTypeItem> recommendPositions();

    // The six until the positions completed, then the five after the banner.
    [[nodiscard]] const std::vector<ZLVMallHomeConfigureDataTypeItem> &positions() const {
        return m_positions;
    }
    // The entries by the position code they carry; the banner's are taken out at completion.
    [[nodiscard]] const RecObjectList &recObjectList() const { return m_recObjectList; }
    // The first entry of a position; null when the position has none.
    [[nodiscard]] std::shared_ptr<ZLVMallHomeItem> firstEntryOf(const QString &recPosition) const;
    // Whether all six position requests have ended.
    [[nodiscard]] bool positionsDone() const { return m_positionsDone; }
    [[nodiscard]] const std::shared_ptr<ZLVMallBannerViewModel> &bannerViewModel() const {
        return m_bannerViewModel;
    }
    [[nodiscard]] const std::optional<ZLVMallHomeItemList> &goodsItems() const { return m_goodsItems; }
    [[nodiscard]] const std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> &
    sideGoodsViewModel() const {
        return m_sideGoodsViewModel;
    }
    [[nodiscard]] const std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> &goodsViewModel() const {
        return m_goodsViewModel;
    }

    // The goods beside the promotions for `width` (the window width less the row's fixed parts):
    // trunc(width / 150) of them, none for a negative width, and never more than `room` (the
    // cards one row beside them holds: more would stand under the row, out of sight); the rest go
    // to the grid. With fewer goods than that, or none yet, the split stays as it was.
    void updateAdaptationGridView(double width, qsizetype room = std::numeric_limits<qsizetype>::max());
    // The width the page splits by: the window width less 462, less 120 more on a desktop system.
    [[nodiscard]] static double goodsWidthForWindow(double windowWidth);

    // For the console line of the completion step.
    [[nodiscard]] QString recObjectListText() const;

private:
    // One position's answer as made off the UI loop: the code its entries carry, the entries, their
    // ids for the console line and, for the banner's code, the banner.
    struct PositionEntries {
        QString key;
        ZLVMallHomeItemList items;
        QString idsText;
        std::shared_ptr<ZLVMallBannerViewModel> banner;
    };
    // Nothing for an unreadable or empty answer.
    [[nodiscard]] static std::optional<PositionEntries> entriesOf(const ZlvJson &body,
                                                                  const QString &bannerCode);

    void _fetchConfigureRecommendAreasDatas();
    // One position's entries, replacing those stored under their code.
    void storeEntries(PositionEntries entries);
    void positionEnded();
    void positionsCompleted();
    void _fetchPersonRecommendGoodsList();

    std::vector<ZLVMallHomeConfigureDataTypeItem> m_positions;
    RecObjectList m_recObjectList;
    // Beside each list of the map: its ids for the console line, and the banner made of it.
    std::map<QString, QString> m_idsTexts;
    std::shared_ptr<ZLVMallBannerViewModel> m_bannerCandidate;
    int m_pendingPositions = 0;
    bool m_positionsDone = false;
    std::shared_ptr<ZLVMallBannerViewModel> m_bannerViewModel;
    std::optional<ZLVMallHomeItemList> m_goodsItems;
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> m_sideGoodsViewModel;
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> m_goodsViewModel;
    // The side count of the split in force; -1 before the first.
    qsizetype m_splitCount = -1;
};
