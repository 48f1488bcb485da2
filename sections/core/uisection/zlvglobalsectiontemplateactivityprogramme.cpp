#include "sections/core/uisection/zlvglobalsectiontemplateactivityprogramme.h"

#include "routes/zlvmethodchannel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvsectionimages.h"

#include <QDebug>

using namespace Qt::StringLiterals;

ZLVGlobalSectionTemplateActivityProgramme::ZLVGlobalSectionTemplateActivityProgramme(
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent)
    : ZLVSectionProgrammeGridBase(std::move(viewModel),
                                  {false, true, ZLVSectionImages::kDefaultImage, ZlvNetworkImage::Fit::cover},
                                  parent) {
    rebuild();
}

ZLVGlobalSectionTemplateActivityProgramme::~ZLVGlobalSectionTemplateActivityProgramme() = default;

qreal ZLVGlobalSectionTemplateActivityProgramme::tileHeight(qreal cardWidth, const QSize &window) const {
    Q_UNUSED(cardWidth);
    return window.width() > window.height() ? 290 : 260;
}

void ZLVGlobalSectionTemplateActivityProgramme::moreTapped() {
    qInfo().noquote() << u"点击:"_s + viewModel()->moreLabel().value_or(QString()) + u" >"_s;
}

void ZLVGlobalSectionTemplateActivityProgramme::cardTapped(const ZLVSectionProgrammeItem &item) {
    printCardTap(item, false);
    ZLVMethodChannel::instance().excuteJumpVideoPlayDetailToOrvex(this, item.detailId.value_or(QString()),
                                                                  item.jumpUrl.value_or(QString()),
                                                                  item.skipType.value_or(QString()));
}
