/*
 * Makes the mall grid from a page block: heading, link and "more" label first, then one card per
 * block item in the block's order. The checks and the construction are done by
 * ZLVSectionBlockCards, which calls back into the lambda here to fill the new object.
 */
#include "sections/core/uisection/viewmodel/zlvsectionmallgridviewmodel.h"

#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

ZLVSectionMallGridViewModel::ZLVSectionMallGridViewModel(std::int64_t typeId, QString templateKey,
                                                         std::any body)
    : ZLVGlobalSectionViewModel(typeId, std::move(templateKey), std::move(body)) {}

ZLVSectionMallGridViewModel::~ZLVSectionMallGridViewModel() = default;

std::shared_ptr<ZLVSectionMallGridViewModel>
ZLVSectionMallGridViewModel::fromChild(const QString &templateKey, std::shared_ptr<const Child> body) {
    using ViewModel = ZLVSectionMallGridViewModel;
    // For a missing block or an unusable type id this returns nullptr without running the lambda,
    // so the lambda can use the block without checks of its own. The block stays alive with the
    // view model, whose body shares ownership of it.
    return ZLVSectionBlockCards::viewModelOf<ViewModel>(templateKey, body,
                                                        [](ViewModel &viewModel, const Child &block) {
                                                            viewModel.setTitle(block.blockName);
                                                            viewModel.setJumpUrl(block.jumpUrl);
                                                            viewModel.setMoreLabel(block.moreLabel);
                                                            for (const BlockItem &source : block.blockItems) {
                                                                // Filled field by field, not through cardOf, which
                                                                // would also copy the block item's jump URL and
                                                                // detail id.
                                                                SectionMallGridViewItem item;
                                                                item.itemTitle = source.itemTitle;
                                                                item.itemDesc = source.itemDesc;
                                                                item.imgUrl = source.imgUrl;
                                                                item.skipType = source.skipType;
                                                                viewModel.items().push_back(std::move(item));
                                                            }
                                                        });
}
