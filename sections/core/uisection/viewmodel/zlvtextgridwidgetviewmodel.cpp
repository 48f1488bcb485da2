/*
 * Turns a block record into the view model of the text grid. fromChild passes the block to
 * ZLVSectionBlockCards::viewModelOf together with a function that copies the title and one item
 * per record, in the block's order. That order matters to views that address items by index.
 */
#include "sections/core/uisection/viewmodel/zlvtextgridwidgetviewmodel.h"

#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

ZLVTextGridWidgetViewModel::ZLVTextGridWidgetViewModel(std::int64_t typeId, QString templateKey,
                                                       std::any body)
    : ZLVGlobalSectionViewModel(typeId, std::move(templateKey), std::move(body)) {}

ZLVTextGridWidgetViewModel::~ZLVTextGridWidgetViewModel() = default;

std::shared_ptr<ZLVTextGridWidgetViewModel>
ZLVTextGridWidgetViewModel::fromChild(const QString &templateKey, std::shared_ptr<const Child> body) {
    using ViewModel = ZLVTextGridWidgetViewModel;
    return ZLVSectionBlockCards::viewModelOf<ViewModel>(templateKey, body,
                                                        [](ViewModel &viewModel, const Child &block) {
                                                            // Leaves before the title is set, so an empty block
                                                            // yields a view model with neither title nor items.
                                                            if (block.blockItems.empty())
                                                                return;
                                                            viewModel.setTitle(block.blockName);
                                                            for (const BlockItem &source : block.blockItems) {
                                                                // A fresh item per pass, so no field carries over
                                                                // from the record before. Four fields are copied;
                                                                // the others, such as jumpUrl and itemDesc, keep
                                                                // their defaults.
                                                                ZLVTextGridWidgetItem item;
                                                                item.itemTitle = source.itemTitle;
                                                                item.imgUrl = source.imgUrl;
                                                                item.detailId = source.detailId;
                                                                item.skipType = source.skipType;
                                                                viewModel.items().push_back(std::move(item));
                                                            }
                                                        });
}
