/*
 * Turns a page of art organisations into cards in the page's order. No page block is involved, so
 * the base gets 0 as type id, which it ignores.
 */
#include "sections/core/uisection/viewmodel/zlvsectionartprogrammeviewmodel.h"

#include "sections/core/uisection/mode/art/zlvartsearchmodel.h"

ZLVSectionArtProgrammeViewModel::ZLVSectionArtProgrammeViewModel(std::any body)
    : ZLVGlobalSectionViewModel(0, QString(kTemplateKey), std::move(body)) {}

ZLVSectionArtProgrammeViewModel::~ZLVSectionArtProgrammeViewModel() = default;

std::shared_ptr<ZLVSectionArtProgrammeViewModel>
ZLVSectionArtProgrammeViewModel::buildWithArtModel(const ZlvArtSearchModel &model) {
    std::shared_ptr<ZLVSectionArtProgrammeViewModel> viewModel(new ZLVSectionArtProgrammeViewModel(model));
    for (const ZlvArtOrgListModel &org : model.orgList) {
        ZLVSectionArtProgrammeViewModelItem item;
        // The numeric id becomes decimal text: 42 gives "42".
        item.id = QString::number(org.orgId);
        item.itemTitle = org.orgName;
        item.itemDesc = org.category;
        item.imgUrl = org.orgLogo;
        // An empty text, not an unset value: a has_value() test on it succeeds.
        item.skipType = QString();
        viewModel->items().push_back(std::move(item));
    }
    return viewModel;
}
