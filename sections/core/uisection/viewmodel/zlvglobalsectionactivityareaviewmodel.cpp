/*
 * Builds the icon section from either a page block or the art categories. The block route leaves
 * creation to ZLVSectionBlockCards and supplies a filler for the header and cards, while the
 * category route creates the view model itself and writes each card field by hand. Only the
 * category route sets a column count and a show type.
 */
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"

#include "routes/kzlvglobaljumptype.h"
#include "sections/core/uisection/mode/art/zlvartcategorymodel.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

using namespace Qt::StringLiterals;

ZLVGlobalSectionActivityAreaViewModel::ZLVGlobalSectionActivityAreaViewModel(std::int64_t typeId,
                                                                             std::any body)
    : ZLVGlobalSectionViewModel(typeId, kTemplateKey, std::move(body)) {}

ZLVGlobalSectionActivityAreaViewModel::~ZLVGlobalSectionActivityAreaViewModel() = default;

std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel>
ZLVGlobalSectionActivityAreaViewModel::fromChild(std::shared_ptr<const Child> body) {
    using ViewModel = ZLVGlobalSectionActivityAreaViewModel;
    return ZLVSectionBlockCards::viewModelOf<ViewModel>(body, [](ViewModel &viewModel, const Child &block) {
        viewModel.setTitle(block.blockName);
        viewModel.setMoreLabel(block.moreLabel);
        // The skipped entries remain in the block, so an index into items() need not match one
        // into blockItems.
        for (const BlockItem &source : block.blockItems) {
            // The phone app's own home entries have no place here.
            if (source.detailId.contains(u"app/newHome"_s))
                continue;
            viewModel.items().push_back(
                ZLVSectionBlockCards::cardOf<ZLVGlobalSectionActivityAreaItem>(source));
        }
    });
}

std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel>
ZLVGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(const std::vector<ZlvArtCategoryModel> &list,
                                                                std::optional<ShowType> showTypeValue) {
    // The body receives a copy of the whole list, so it does not depend on the caller's vector
    // staying alive.
    std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel> viewModel(
        new ZLVGlobalSectionActivityAreaViewModel(0, list));
    for (const ZlvArtCategoryModel &category : list) {
        ZLVGlobalSectionActivityAreaItem item;
        item.itemTitle = category.shortName;
        item.itemDesc = category.typeName;
        item.imgUrl = category.typeIcon;
        // Every category opens the same route; detailId, the category id as decimal text, is what
        // tells them apart.
        item.jumpUrl = QString(kArtSearchRoute);
        item.detailId = QString::number(category.id);
        item.skipType = QString(zlvroutes::kOrvexSkipType);
        viewModel->items().push_back(std::move(item));
    }
    viewModel->m_columns = 5;
    // Without this, a category section would keep the member default, ShowType::list.
    viewModel->m_showTypeValue = showTypeValue.value_or(ShowType::grid);
    return viewModel;
}
