/*
 * Lays out the frame that both medal pages stand in: title bar, user header and white box over a
 * painted ground. Two layouts are handed out: pages put their content into contentLayout() and
 * append what belongs below the box to pageLayout(). The user's picture and name are read from the
 * shared session object at the start and again on its notifications. The back control emits
 * backRequested() and leaves the navigation to the page.
 */
#include "account/medal/ui/zlvmedalscaffold.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvtap.h"
#include "uikit/utils/zlvthememanager.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// paintEvent() starts the ground picture at this height too, so bar and picture stay flush.
constexpr int kTitleBarHeight = 56;
constexpr int kAvatarSide = 80;
// Leaves at most 32 for the name: 130 less the top margin of 12, the avatar's 80 and the spacing
// of 6.
constexpr int kHeaderHeight = 130;
constexpr QRgb kGround = 0xFF20A8F0;
} // namespace

ZLVMedalScaffold::ZLVMedalScaffold(const QString &groundAsset, const QSize &backIconSize, QWidget *parent)
    : QWidget(parent)
    , m_ground(ZlvAssets::pixmap(groundAsset)) {
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto *titleBar = new ZlvCardBox(QColor::fromRgb(ZLVThemeManager::kMaterialBlue), 0, this);
    titleBar->setObjectName(u"medalTitleBar"_s);
    titleBar->setFixedHeight(kTitleBarHeight);
    auto *bar = new QHBoxLayout(titleBar);
    bar->setContentsMargins(8, 0, 8, 0);
    m_back = new QToolButton(titleBar);
    m_back->setAutoRaise(true);
    ZlvTap::takeDoubleClickAsOneTap(m_back);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setIcon(ZlvAssets::pixmap(u"assets/account/images/icon_home_whiteArrow.png"_s));
    m_back->setIconSize(backIconSize);
    m_back->setStyleSheet(u"QToolButton { border: none; background: transparent; padding: 6px; }"_s);
    connect(m_back, &QToolButton::clicked, this, &ZLVMedalScaffold::backRequested);
    auto *title = new QLabel(u"达人徽章"_s, titleBar);
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(u"color: white; font-size: 18pt;"_s);
    title->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_back, 0);
    bar->addWidget(title, 1);
    // Keeps the title in the middle of the bar.
    bar->addSpacing(m_back->sizeHint().width());
    page->addWidget(titleBar);

    // Header and box are added to this layout here, in that order, so whatever a page appends
    // later comes after the box.
    m_pageLayout = new QVBoxLayout;
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    m_pageLayout->setSpacing(0);
    page->addLayout(m_pageLayout, 1);

    // Does not fill its own background, so the ground painted by the scaffold shows behind avatar
    // and name.
    auto *header = new QWidget(this);
    header->setFixedHeight(kHeaderHeight);
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 12, 0, 0);
    headerColumn->setSpacing(6);
    m_avatar = new ZlvNetworkImage(header);
    m_avatar->setCircle(true);
    m_avatar->setFit(ZlvNetworkImage::Fit::cover);
    m_avatar->setPlaceholder(u"assets/account/images/defaultImageCircle.png"_s);
    m_avatar->setFixedSize(kAvatarSide, kAvatarSide);
    m_name = new ZlvElidedLabel(header);
    m_name->setPixelSize(15);
    m_name->setColor(Qt::white);
    m_name->setAlignment(Qt::AlignCenter);
    headerColumn->addWidget(m_avatar, 0, Qt::AlignHCenter);
    headerColumn->addWidget(m_name);
    headerColumn->addStretch();
    m_pageLayout->addWidget(header);

    auto *box = new ZlvCardBox(Qt::white, 10, this);
    box->setObjectName(u"medalContentBox"_s);
    box->setBorder(QColor(0xB3, 0xE5, 0xFC), 2);
    m_contentLayout = new QVBoxLayout(box);
    m_contentLayout->setContentsMargins(23, 12, 23, 12);
    m_contentLayout->setSpacing(8);
    // The row exists for its side margins of 12, which keep the box off the page's edges; the
    // box's own margins of 23 then inset the content.
    auto *boxRow = new QHBoxLayout;
    boxRow->setContentsMargins(12, 0, 12, 0);
    boxRow->addWidget(box);
    m_pageLayout->addLayout(boxRow, 1);

    showUser();
    ZLVUserInfoViewModel::shareInstance().addListener(this, [this] { showUser(); });
}

ZLVMedalScaffold::~ZLVMedalScaffold() = default;

void ZLVMedalScaffold::showUser() {
    const ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    m_avatar->setUrl(session.userIcon());
    m_name->setText(session.babyName().value_or(QString()));
}

void ZLVMedalScaffold::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kGround));
    // A null pixmap has width 0, and the height below divides by the width; the plain colour then
    // stands alone.
    if (m_ground.isNull())
        return;
    // Across the top under the title bar, fitted to the width.
    const qreal height = qreal(width()) * m_ground.height() / m_ground.width();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The proportions are kept: a picture of 750 by 400 in a scaffold 375 wide is drawn 200 high,
    // starting at y = 56.
    painter.drawPixmap(QRectF(0, kTitleBarHeight, width(), height), m_ground, m_ground.rect());
}
