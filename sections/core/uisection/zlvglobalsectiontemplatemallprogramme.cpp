/*
 * Fills in the shared programme grid for mall goods: square tiles, and a tapped card that opens
 * its goods page on the web.
 */
#include "sections/core/uisection/zlvglobalsectiontemplatemallprogramme.h"

#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectionimages.h"

ZLVGlobalSectionTemplateMallProgramme::ZLVGlobalSectionTemplateMallProgramme(
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent)
    : ZLVSectionProgrammeGridBase(
          std::move(viewModel),
          {false, false, ZLVSectionImages::kDefaultBannerImage, ZlvNetworkImage::Fit::fill}, parent) {
    // During the base constructor a virtual call would not reach this class's tileHeight(), so the
    // first rebuild() waits until here.
    rebuild();
}

ZLVGlobalSectionTemplateMallProgramme::~ZLVGlobalSectionTemplateMallProgramme() = default;

qreal ZLVGlobalSectionTemplateMallProgramme::tileHeight(qreal cardWidth, const QSize &window) const {
    Q_UNUSED(window);
    return cardWidth;
}

void ZLVGlobalSectionTemplateMallProgramme::cardTapped(const ZLVSectionProgrammeItem &item) {
    printCardTap(item, true);
    // An item without an id still opens the page address, built with empty text.
    ZLVMallWebLink::open(ZLVMallWebLink::goodsDetailAddress(item.detailId.value_or(QString())));
}
