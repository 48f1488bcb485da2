/*
 * Builds the banner carousel from a page block or from the art home's banner record. Both routes
 * yield cards without a jump URL, so a banner's target has to be found from detailId and skipType.
 * The block route also takes over the header texts.
 */
#include "sections/core/uisection/viewmodel/zlvglobalsectionbannerviewmodel.h"

#include "sections/core/uisection/mode/art/zlvartbannermodel.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

ZLVGlobalSectionBannerViewModel::ZLVGlobalSectionBannerViewModel(std::int64_t typeId, std::any body)
    : ZLVGlobalSectionViewModel(typeId, kTemplateKey, std::move(body)) {}

ZLVGlobalSectionBannerViewModel::~ZLVGlobalSectionBannerViewModel() = default;

std::shared_ptr<ZLVGlobalSectionBannerViewModel>
ZLVGlobalSectionBannerViewModel::fromChild(std::shared_ptr<const Child> body) {
    using ViewModel = ZLVGlobalSectionBannerViewModel;
    return ZLVSectionBlockCards::viewModelOf<ViewModel>(body, [](ViewModel &viewModel, const Child &block) {
        viewModel.setTitle(block.blockName);
        viewModel.setMoreLabel(block.moreLabel);
        for (const BlockItem &source : block.blockItems) {
            // cardOf is shared with other sections, so what banners do not use is removed from its
            // result afterwards.
            auto item = ZLVSectionBlockCards::cardOf<ZLVGlobalSectionBannerItem>(source);
            item.jumpUrl.reset(); // banners carry no jump URL
            viewModel.items().push_back(std::move(item));
        }
    });
}

std::shared_ptr<ZLVGlobalSectionBannerViewModel>
ZLVGlobalSectionBannerViewModel::withArtBannerModel(ZlvArtBannerModel model) {
    // The record is kept once, shared by the body.
    auto record = std::make_shared<const ZlvArtBannerModel>(std::move(model));
    // The body holds a std::shared_ptr<const ZlvArtBannerModel>, not the record itself; a
    // std::any_cast must name exactly that pointer type.
    std::shared_ptr<ZLVGlobalSectionBannerViewModel> viewModel(
        new ZLVGlobalSectionBannerViewModel(0, record));
    // Each entry gives exactly one card, so the list is sized once and does not reallocate while
    // it is filled.
    viewModel->items().reserve(record->allAdvList.size());
    for (const AllAdvList &entry : record->allAdvList) {
        // jumpUrl and id are left unset on these cards.
        ZLVGlobalSectionBannerItem item;
        item.itemTitle = entry.title;
        item.itemDesc = entry.descript;
        item.imgUrl = entry.customImgUrl;
        item.detailId = entry.itemId;
        item.skipType = entry.skipType;
        viewModel->items().push_back(std::move(item));
    }
    return viewModel;
}
