/*
 * Adapts the shared programme grid to activity items by fixing its options and overriding three
 * hooks: tile height, the "more" link and the card tap. Layout and item handling stay in
 * ZLVSectionProgrammeGridBase.
 */
#include "sections/core/uisection/zlvglobalsectiontemplateactivityprogramme.h"

#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvsectionheaderrow.h"
#include "sections/core/uisection/zlvsectionimages.h"

ZLVGlobalSectionTemplateActivityProgramme::ZLVGlobalSectionTemplateActivityProgramme(
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent)
    : ZLVSectionProgrammeGridBase(std::move(viewModel),
                                  {false, true, ZLVSectionImages::kDefaultImage, ZlvNetworkImage::Fit::cover},
                                  parent) {
    // Called here rather than left to the base constructor, where virtual calls would not yet
    // reach this class's tileHeight.
    rebuild();
}

ZLVGlobalSectionTemplateActivityProgramme::~ZLVGlobalSectionTemplateActivityProgramme() = default;

qreal ZLVGlobalSectionTemplateActivityProgramme::tileHeight(qreal cardWidth, const QSize &window) const {
    Q_UNUSED(cardWidth);
    // A square window counts as not wide: 800 by 800 gives 260, while 1024 by 768 gives 290.
    return window.width() > window.height() ? 290 : 260;
}

void ZLVGlobalSectionTemplateActivityProgramme::moreTapped() {
    ZLVSectionHeaderRow::printMoreTap(viewModel()->moreLabel());
}

void ZLVGlobalSectionTemplateActivityProgramme::cardTapped(const ZLVSectionProgrammeItem &item) {
    openCard(this, item, false);
}
