/*
 * Turns a page block into advert cards, one per block item and in the same order.
 * ZLVSectionBlockCards creates the view model and the cards, and the filler given to it adjusts
 * and stores them. The template key comes from the caller, and the filler sets no title or more
 * label.
 */
#include "sections/core/uisection/viewmodel/zlvglobalsectionadviewmodel.h"

#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

ZLVGlobalSectionAdViewModel::ZLVGlobalSectionAdViewModel(std::int64_t typeId, QString templateKey,
                                                         std::any body)
    : ZLVGlobalSectionViewModel(typeId, std::move(templateKey), std::move(body)) {}

ZLVGlobalSectionAdViewModel::~ZLVGlobalSectionAdViewModel() = default;

std::shared_ptr<ZLVGlobalSectionAdViewModel>
ZLVGlobalSectionAdViewModel::fromChild(const QString &templateKey, std::shared_ptr<const Child> body) {
    using ViewModel = ZLVGlobalSectionAdViewModel;
    return ZLVSectionBlockCards::viewModelOf<ViewModel>(
        templateKey, body, [](ViewModel &viewModel, const Child &block) {
            // A block without items leaves the list empty, so a reader must check before taking
            // the first advert.
            for (const BlockItem &source : block.blockItems) {
                auto item = ZLVSectionBlockCards::cardOf<ZLVGlobalSectionAdItem>(source);
                item.itemDesc.reset(); // adverts have no description
                viewModel.items().push_back(std::move(item));
            }
        });
}
