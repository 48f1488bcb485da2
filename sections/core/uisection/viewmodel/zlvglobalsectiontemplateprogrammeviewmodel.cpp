/*
 * Builds programme sections from page blocks, viewing history or mall goods, and works out how
 * many cards to show for a screen size. Blocks and history fill items(), whereas mall goods go
 * into a separate list, and itemCount() covers both. The builders start with every card shown;
 * initScreenSize() then picks the column count and lets initItemsLength() apply the cap and trim
 * to whole rows. No card is removed by this, only the shown count changes.
 */
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"

#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/mode/zlvvideohistorymodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

using namespace Qt::StringLiterals;

ZLVGlobalSectionTemplateProgrammeViewModel::ZLVGlobalSectionTemplateProgrammeViewModel(std::int64_t typeId,
                                                                                       QString templateKey,
                                                                                       std::any body)
    : ZLVGlobalSectionViewModel(typeId, std::move(templateKey), std::move(body)) {}

ZLVGlobalSectionTemplateProgrammeViewModel::~ZLVGlobalSectionTemplateProgrammeViewModel() = default;

std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>
ZLVGlobalSectionTemplateProgrammeViewModel::fromBlock(const QString &templateKey,
                                                      std::shared_ptr<const Child> body, bool activity) {
    using ViewModel = ZLVGlobalSectionTemplateProgrammeViewModel;
    return ZLVSectionBlockCards::viewModelOf<ViewModel>(
        templateKey, body, [activity](ViewModel &viewModel, const Child &block) {
            // A block without cards has no header either.
            if (block.blockItems.empty())
                return;
            viewModel.setTitle(block.blockName);
            viewModel.setMoreLabel(block.moreLabel);
            // A copy, because the block is const and must keep its own address.
            QString jumpUrl = block.jumpUrl;
            if (!activity) {
                // "tv/videoLabelSort" is no route of ours; the label filter page is.
                const qsizetype at = jumpUrl.indexOf(u"tv/videoLabelSort"_s);
                // Only the first match is replaced and the rest of the address survives:
                // "a/tv/videoLabelSort?id=5" becomes "a/filterpage?id=5". The 1 taken off sizeof
                // is the terminating null character.
                if (at >= 0)
                    jumpUrl.replace(at, qsizetype(sizeof("tv/videoLabelSort") - 1), u"filterpage"_s);
                viewModel.m_labelImage = block.blockNameLabelImg;
            }
            viewModel.setJumpUrl(jumpUrl);
            for (const BlockItem &item : block.blockItems)
                viewModel.items().emplace_back(item.itemDesc, item.detailId, item.imgUrl, item.skipType,
                                               item.itemTitle, item.videoType, item.jumpUrl);
            viewModel.m_itemsLength = int(viewModel.items().size());
        });
}

std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>
ZLVGlobalSectionTemplateProgrammeViewModel::withChild(const QString &templateKey,
                                                      std::shared_ptr<const Child> body) {
    return fromBlock(templateKey, std::move(body), false);
}

std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>
ZLVGlobalSectionTemplateProgrammeViewModel::withActivityProgramme(const QString &templateKey,
                                                                  std::shared_ptr<const Child> body) {
    return fromBlock(templateKey, std::move(body), true);
}

std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>
ZLVGlobalSectionTemplateProgrammeViewModel::buildWithHistoryModel(
    const std::vector<ZlvVideoHistoryModel> &list) {
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel(
        new ZLVGlobalSectionTemplateProgrammeViewModel(0, u"NEW_APP_HOME_ZLV_ZP"_s, list));
    // An empty history gets no jump URL.
    if (!list.empty())
        viewModel->setJumpUrl(ZLVNativeRouteUtils::routePrefix() + u"tv/history"_s);
    for (const ZlvVideoHistoryModel &record : list) {
        // Stays "0" for any bundleType other than 0 and 1.
        QString skipType = u"0"_s;
        if (record.bundleType == 0)
            skipType = kProgrammeSkipType;
        else if (record.bundleType == 1)
            skipType = kKnowledgeSkipType;
        // The arguments go by position: description, target id, picture, kind, title, video type.
        // The jump URL is left to its default.
        viewModel->items().emplace_back(record.descript, record.videoId, record.alyUrl, skipType,
                                        record.title, QString::number(record.bundleType));
    }
    viewModel->m_itemsLength = int(viewModel->items().size());
    // The cap acts only once initItemsLength() runs; until then nine records count as nine shown.
    viewModel->m_maxCount = 4;
    return viewModel;
}

std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel>
ZLVGlobalSectionTemplateProgrammeViewModel::buildWithMallHomeItems(const ZLVMallHomeItemList &list) {
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel(
        new ZLVGlobalSectionTemplateProgrammeViewModel(0, QString(), list));
    // Holds until initScreenSize() replaces it with a count chosen from the screen's shape.
    viewModel->m_columnCount = 4;
    // The goods are not converted into cards, so items() stays empty here. Copying the list shares
    // the goods, and null entries are counted too.
    viewModel->m_mallItems = list;
    viewModel->m_itemsLength = int(list.size());
    return viewModel;
}

// Each builder fills just one of the two lists, so the sum is the size of the filled one.
qsizetype ZLVGlobalSectionTemplateProgrammeViewModel::itemCount() const {
    return qsizetype(items().size() + m_mallItems.size());
}

void ZLVGlobalSectionTemplateProgrammeViewModel::initScreenSize(const QSize &size) {
    // A square screen counts as landscape. The column count must be chosen before the shown count,
    // which depends on it.
    m_columnCount = size.width() >= size.height() ? m_landscapeColumnCount : kPortraitColumnCount;
    initItemsLength(m_columnCount);
}

// With no cap and 4 columns, 11 cards show 8 (two full rows), while 3 cards all stay because they
// fill no row. With a cap of 4 and 3 columns, 9 cards are first cut to 4 and then to 3.
void ZLVGlobalSectionTemplateProgrammeViewModel::initItemsLength(int columns) {
    const int count = int(itemCount());
    // A cap of zero or less means no limit, and a cap above the card count never raises the
    // result. The test for positive columns below must come first, as it guards the division.
    int shown = (m_maxCount <= 0 || m_maxCount >= count) ? count : m_maxCount;
    // Whole rows only, once at least one row is full; fewer cards than a row stay.
    if (columns > 0 && shown % columns != 0 && shown / columns >= 1)
        shown = columns * (shown / columns);
    // Computed afresh from the full count each time, so a later call with other columns can show
    // more cards again.
    m_itemsLength = shown;
}
