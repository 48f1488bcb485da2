#include "sections/core/uisection/zlvglobalsectiontemplateprogramme.h"

#include "platform/ui/zlvnavigator.h"
#include "routes/zlvmethodchannel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvsectionimages.h"

#include <QDebug>

using namespace Qt::StringLiterals;

ZLVGlobalSectionTemplateProgramme::ZLVGlobalSectionTemplateProgramme(
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent)
    : ZLVSectionProgrammeGridBase(
          std::move(viewModel),
          {true, true, ZLVSectionImages::kDefaultBannerImage, ZlvNetworkImage::Fit::fill}, parent) {
    rebuild();
}

ZLVGlobalSectionTemplateProgramme::~ZLVGlobalSectionTemplateProgramme() = default;

qreal ZLVGlobalSectionTemplateProgramme::tileHeight(qreal cardWidth, const QSize &window) const {
    Q_UNUSED(window);
    return 0.65 * cardWidth;
}

void ZLVGlobalSectionTemplateProgramme::moreTapped() {
    qInfo().noquote() << u"点击测试"_s;
    qInfo().noquote() << u"点击:"_s + viewModel()->moreLabel().value_or(QString()) + u" >"_s;
    const std::optional<QString> &jumpUrl = viewModel()->jumpUrl();
    if (jumpUrl) {
        ZLVMethodChannel::instance().verificationExecuteJumpPage(this, *jumpUrl);
        return;
    }
    if (ZlvNavigator *navigator = ZlvNavigator::of(this))
        navigator->pushNamed(u"filterpage"_s);
}

void ZLVGlobalSectionTemplateProgramme::cardTapped(const ZLVSectionProgrammeItem &item) {
    printCardTap(item, true);
    ZLVMethodChannel::instance().excuteJumpVideoPlayDetailToOrvex(this, item.detailId.value_or(QString()),
                                                                  item.jumpUrl.value_or(QString()),
                                                                  item.skipType.value_or(QString()));
}
