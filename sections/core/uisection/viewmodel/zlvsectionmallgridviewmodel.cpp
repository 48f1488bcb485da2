#include "sections/core/uisection/viewmodel/zlvsectionmallgridviewmodel.h"

#include "sections/core/uisection/mode/child.h"

ZLVSectionMallGridViewModel::ZLVSectionMallGridViewModel(std::int64_t typeId, QString templateKey,
                                                         std::any body)
    : ZLVGlobalSectionViewModel(typeId, std::move(templateKey), std::move(body)) {}

ZLVSectionMallGridViewModel::~ZLVSectionMallGridViewModel() = default;

std::shared_ptr<ZLVSectionMallGridViewModel>
ZLVSectionMallGridViewModel::fromChild(const QString &templateKey, std::shared_ptr<const Child> body) {
    if (!body)
        return nullptr;
    const std::optional<std::int64_t> typeId = typeIdOf(*body);
    if (!typeId)
        return nullptr;
    const Child &block = *body;
    std::shared_ptr<ZLVSectionMallGridViewModel> viewModel(
        new ZLVSectionMallGridViewModel(*typeId, templateKey, std::move(body)));
    viewModel->setTitle(block.blockName);
    viewModel->setJumpUrl(block.jumpUrl);
    viewModel->setMoreLabel(block.moreLabel);
    for (const BlockItem &source : block.blockItems) {
        SectionMallGridViewItem item;
        item.itemTitle = source.itemTitle;
        item.itemDesc = source.itemDesc;
        item.imgUrl = source.imgUrl;
        item.skipType = source.skipType;
        viewModel->items().push_back(std::move(item));
    }
    return viewModel;
}
