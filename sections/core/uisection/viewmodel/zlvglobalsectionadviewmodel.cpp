#include "sections/core/uisection/viewmodel/zlvglobalsectionadviewmodel.h"

#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

ZLVGlobalSectionAdViewModel::ZLVGlobalSectionAdViewModel(std::int64_t typeId, QString templateKey,
                                                         std::any body)
    : ZLVGlobalSectionViewModel(typeId, std::move(templateKey), std::move(body)) {}

ZLVGlobalSectionAdViewModel::~ZLVGlobalSectionAdViewModel() = default;

std::shared_ptr<ZLVGlobalSectionAdViewModel>
ZLVGlobalSectionAdViewModel::fromChild(const QString &templateKey, std::shared_ptr<const Child> body) {
    const std::optional<std::int64_t> typeId = ZLVSectionBlockCards::typeIdOf(body);
    if (!typeId)
        return nullptr;
    const Child &block = *body;
    std::shared_ptr<ZLVGlobalSectionAdViewModel> viewModel(
        new ZLVGlobalSectionAdViewModel(*typeId, templateKey, std::move(body)));
    for (const BlockItem &source : block.blockItems) {
        auto item = ZLVSectionBlockCards::cardOf<ZLVGlobalSectionAdItem>(source);
        item.itemDesc.reset(); // adverts have no description
        viewModel->items().push_back(std::move(item));
    }
    return viewModel;
}
