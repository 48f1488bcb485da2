/*
 * Fills in the shared programme grid for videos: it sets the tile proportion and decides where the
 * "more" link and the cards lead.
 */
#include "sections/core/uisection/zlvglobalsectiontemplateprogramme.h"

#include "platform/ui/zlvnavigator.h"
#include "routes/zlvmethodchannel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvsectionheaderrow.h"
#include "sections/core/uisection/zlvsectionimages.h"

#include <QDebug>

using namespace Qt::StringLiterals;

ZLVGlobalSectionTemplateProgramme::ZLVGlobalSectionTemplateProgramme(
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent)
    : ZLVSectionProgrammeGridBase(
          std::move(viewModel),
          {true, true, ZLVSectionImages::kDefaultBannerImage, ZlvNetworkImage::Fit::fill}, parent) {
    // Called once the base part is complete, when virtual calls reach this class's overrides.
    rebuild();
}

ZLVGlobalSectionTemplateProgramme::~ZLVGlobalSectionTemplateProgramme() = default;

qreal ZLVGlobalSectionTemplateProgramme::tileHeight(qreal cardWidth, const QSize &window) const {
    Q_UNUSED(window);
    // A card 200 wide gets a tile 130 high; the window size plays no part.
    return 0.65 * cardWidth;
}

void ZLVGlobalSectionTemplateProgramme::moreTapped() {
    qInfo().noquote() << u"点击测试"_s;
    ZLVSectionHeaderRow::printMoreTap(viewModel()->moreLabel());
    const std::optional<QString> &jumpUrl = viewModel()->jumpUrl();
    // A present but empty URL still counts as a jump; just an absent one leads to the filter page.
    if (jumpUrl) {
        ZLVMethodChannel::instance().verificationExecuteJumpPage(this, *jumpUrl);
        return;
    }
    // With no navigator found for this widget, the tap ends after its console lines.
    if (ZlvNavigator *navigator = ZlvNavigator::of(this))
        navigator->pushNamed(u"filterpage"_s);
}

void ZLVGlobalSectionTemplateProgramme::cardTapped(const ZLVSectionProgrammeItem &item) {
    openCard(this, item, true);
}
