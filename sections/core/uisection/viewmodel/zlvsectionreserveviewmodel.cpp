/*
 * Turns a block record into the view model of the reservation strip. fromChild passes the block to
 * ZLVSectionBlockCards::viewModelOf together with a function that fills in the title, the jump
 * address and the items, in the block's order.
 */
#include "sections/core/uisection/viewmodel/zlvsectionreserveviewmodel.h"

#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

#include <QDebug>

using namespace Qt::StringLiterals;

ZLVSectionReserveViewModel::ZLVSectionReserveViewModel(std::int64_t typeId, QString templateKey,
                                                       std::any body)
    : ZLVGlobalSectionViewModel(typeId, std::move(templateKey), std::move(body)) {}

ZLVSectionReserveViewModel::~ZLVSectionReserveViewModel() = default;

std::shared_ptr<ZLVSectionReserveViewModel>
ZLVSectionReserveViewModel::fromChild(const QString &templateKey, std::shared_ptr<const Child> body) {
    using ViewModel = ZLVSectionReserveViewModel;
    return ZLVSectionBlockCards::viewModelOf<ViewModel>(
        templateKey, body, [](ViewModel &viewModel, const Child &block) {
            // Title and jump address are set even when the block has no items.
            viewModel.setTitle(block.blockName);
            viewModel.setJumpUrl(block.jumpUrl);
            for (const BlockItem &source : block.blockItems) {
                qInfo().noquote() << u"即将上线："_s + source.itemTitle + u",状态："_s + source.itemTag;
                // The item's constructor takes seven QStrings by position, so a swapped pair would
                // still compile; keep this order equal to the constructor's.
                viewModel.items().emplace_back(source.itemDesc, source.detailId, source.imgUrl,
                                               source.jumpUrl, source.skipType, source.itemTag,
                                               source.itemTitle);
            }
        });
}
