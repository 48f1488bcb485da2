/*
 * Puts a member panel of fixed width in front of the card strip that ZLVSectionRecommendBase lays
 * out. The base constructor runs first and leaves a row holding only the strip; the constructor
 * here then fills a box and inserts it at the front of that row. The panel is filled once from the
 * view model's member record, and a click on its notice picture goes to ZLVMethodChannel, apart
 * from the video path that the cards take.
 */
#include "sections/core/uisection/zlvsectionrecommend2.h"

#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvnetworkimage.h"
#include "routes/zlvmethodchannel.h"
#include "sections/core/uisection/viewmodel/zlvsectionrecommendviewmodel.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVSectionRecommend2::ZLVSectionRecommend2(std::shared_ptr<ZLVSectionRecommendViewModel> viewModel,
                                           QWidget *parent)
    : ZLVSectionRecommendBase(std::move(viewModel), 1, parent)
    , m_panelBox(new QWidget(this)) {
    m_panelBox->setObjectName(u"vipPanelBox"_s);
    m_panelBox->setFixedWidth(kPanelBoxWidth);
    auto *boxLayout = new QVBoxLayout(m_panelBox);
    // The side margins leave 200 - 10 - 10 = 180 for the panel, and the bottom margin leaves 315 -
    // 25 = 290 of the row's height.
    boxLayout->setContentsMargins(10, 0, 10, 25);
    // The parameter has already been moved from and hides the accessor of the same name, so the
    // stored pointer is read through this->viewModel(). The check also guards
    // buildVipUserContainer, which dereferences the record.
    if (this->viewModel() && this->viewModel()->vipMessageItem())
        boxLayout->addWidget(buildVipUserContainer());
    // The strip is already in the row with stretch 1, so index 0 puts the box before it and the
    // strip takes the remaining width: a row 1000 wide gives 200 to the box and 800 to the strip,
    // or four cards of 200.
    row()->insertWidget(0, m_panelBox);
}

ZLVSectionRecommend2::~ZLVSectionRecommend2() = default;

// Call it only when the view model holds a member record, and after m_panelBox exists, because the
// box becomes the panel's parent.
QWidget *ZLVSectionRecommend2::buildVipUserContainer() {
    const ZLVSectionVIPMessageItem &panelItem = *viewModel()->vipMessageItem();
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    auto *panel = new ZlvGradientBox(theme.backgroundColor(), theme.backgroundColor(), 10, m_panelBox);
    panel->setObjectName(u"vipPanel"_s);

    m_avatar = new ZlvNetworkImage(panel);
    m_avatar->setObjectName(u"vipAvatar"_s);
    m_avatar->setFixedSize(80, 80);
    m_avatar->setCircle(true);
    m_avatar->setFit(ZlvNetworkImage::Fit::fitWidth);
    m_avatar->setPlaceholder(ZLVSectionImages::kDefaultImage);
    // An empty address shows the asset and loads nothing.
    if (!panelItem.userIcon.isEmpty())
        m_avatar->setUrl(panelItem.userIcon);
    // The panel is 180 wide: a long name or message ends in "…" instead of running out of it.
    const auto panelText = [panel](const QString &text, qreal points, const QColor &color) {
        auto *label = new ZlvElidedLabel(text, panel);
        ZlvSectionText::style(label, points, color, true);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    m_name = panelText(panelItem.babyName, 18, theme.fontColor());
    m_name->setObjectName(u"vipName"_s);
    m_message = panelText(panelItem.isVipMessage, 14, theme.fontDetailColor());
    m_message->setObjectName(u"vipMessage"_s);

    m_notice = new ZlvNetworkImage(panel);
    m_notice->setObjectName(u"vipNotice"_s);
    m_notice->setFixedWidth(150);
    m_notice->setFit(ZlvNetworkImage::Fit::fitWidth);
    QSizePolicy noticePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Marks the height as dependent on the width, which is fixed at 150, so the layout can ask the
    // picture for a matching height.
    noticePolicy.setHeightForWidth(true);
    m_notice->setSizePolicy(noticePolicy);
    m_notice->setPlaceholder(ZLVSectionImages::kDefaultBannerImage);
    m_notice->setCursor(Qt::PointingHandCursor);
    m_notice->setUrl(panelItem.notice);
    // The click handler keeps its own copy of the address, so it does not depend on the record
    // staying alive or unchanged. A missing address becomes an empty string.
    const QString jumpUrl = panelItem.jumpUrl.value_or(QString());
    connect(m_notice, &ZlvNetworkImage::clicked, this,
            [jumpUrl] { ZLVMethodChannel::instance().excuteJumpWithRoutePath(jumpUrl); });

    // Two groups spread evenly from top to bottom.
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The three equal stretches share the free height: contents 230 high in a panel of 290 leave
    // 60, so 20 above the avatar, 20 between message and notice, and 20 below.
    column->addStretch(1);
    column->addWidget(m_avatar, 0, Qt::AlignHCenter);
    column->addWidget(m_name);
    column->addSpacing(5);
    column->addWidget(m_message);
    column->addStretch(1);
    column->addWidget(m_notice, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return panel;
}
