#pragma once

#include "routes/kzlvglobaljumptype.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"
#include "sections/core/uisection/viewmodel/zlvsectionprogrammeitem.h"

#include <QLatin1String>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct Child;
struct ZLVSectionBlockCards;
struct ZlvVideoHistoryModel;

// The programme grid's view model, also the holder of the activity, VIP-activity and mall
// programme sections and of the mall pages' goods lists. Not a change notifier: the views call
// initScreenSize at every build, which fixes the column count and the number of cards shown.
//
// Cards are programme cards (items()), except for buildWithMallHomeItems, whose mall records are
// kept as they are in mallItems(); the section views read programme cards only.
class ZLVGlobalSectionTemplateProgrammeViewModel final
    : public ZLVGlobalSectionViewModel<ZLVSectionProgrammeItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionTemplateProgrammeViewModel"};
    static constexpr int kPortraitColumnCount = 3;
    // The programme kind code and the knowledge kind code of history cards.
    static constexpr QLatin1String kProgrammeSkipType = zlvroutes::kProgramSkipType;
    static constexpr QLatin1String kKnowledgeSkipType = zlvroutes::kKnowledgeSkipType;

    // From a page block; nullptr when the block's "typeId" is not an integer (or there is none).
    // A jump URL with "tv/videoLabelSort" has its first occurrence made "filterpage".
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>
    withChild(const QString &templateKey, std::shared_ptr<const Child> body);
    // As withChild, but the jump URL is kept unchanged and there is no label image.
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>
    withActivityProgramme(const QString &templateKey, std::shared_ptr<const Child> body);
    // The watch history: at most 4 cards, the "more" link the route URI of "tv/history".
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>
    buildWithHistoryModel(const std::vector<ZlvVideoHistoryModel> &list);
    // A plain holder of mall records: template key "", 4 columns, every record in order.
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>
    buildWithMallHomeItems(const ZLVMallHomeItemList &list);

    ~ZLVGlobalSectionTemplateProgrammeViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] qsizetype itemCount() const override;

    [[nodiscard]] const ZLVMallHomeItemList &mallItems() const { return m_mallItems; }
    [[nodiscard]] const std::optional<QString> &labelImage() const { return m_labelImage; }
    [[nodiscard]] int columnCount() const { return m_columnCount; }
    [[nodiscard]] int landscapeColumnCount() const { return m_landscapeColumnCount; }
    // The section factory's always-three-column blocks set 3.
    void setLandscapeColumnCount(int columns) { m_landscapeColumnCount = columns; }
    [[nodiscard]] int itemsLength() const { return m_itemsLength; }
    [[nodiscard]] int maxCount() const { return m_maxCount; }
    void setMaxCount(int maxCount) { m_maxCount = maxCount; }

    // `size` is the window's logical size (not the pane's): a window at least as wide as high
    // takes the landscape column count, any other 3; then the cards shown are cut to whole rows.
    void initScreenSize(const QSize &size);

private:
    friend struct ZLVSectionBlockCards;
    ZLVGlobalSectionTemplateProgrammeViewModel(std::int64_t typeId, QString templateKey, std::any body);
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>
    fromBlock(const QString &templateKey, std::shared_ptr<const Child> body, bool activity);
    void initItemsLength(int columns);

    ZLVMallHomeItemList m_mallItems;
    std::optional<QString> m_labelImage;
    int m_columnCount = kPortraitColumnCount;
    int m_landscapeColumnCount = 4;
    int m_itemsLength = 0;
    int m_maxCount = -1;
};
