/*
 * Turns the page's play information into what the slot shows. Each change of that information runs
 * build(), which creates the player, hands an existing one the new address, or deletes it and
 * decides whether the region-limit picture appears. place() then fits whatever is there into the
 * box() rectangle, and a resize runs place() alone, so the player is not rebuilt.
 */
#include "video/pages/videoplayerslot.h"

#include "platform/core/zlvplatform.h"
#include "platform/ui/zlvassets.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidget.h"
#include "video/pages/desktop/zlvvideoicons.h"
#include "video/pages/videodetailphoneplayer.h"
#include "video/pages/videodetailvm.h"

#include <QDebug>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
const QString kRegionLimit = u"assets/video/images/zop_region_limit.jpg"_s;
} // namespace

VideoPlayerSlot::VideoPlayerSlot(VideoDetailVM &viewModel, std::function<void()> onBack, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_onBack(std::move(onBack)) {
    setObjectName(u"playerSlot"_s);
    m_regionLimit = new QWidget(this);
    m_regionLimit->setObjectName(u"regionLimit"_s);
    m_regionImage = new QLabel(m_regionLimit);
    m_regionImage->setPixmap(ZlvAssets::pixmap(kRegionLimit));
    m_regionImage->setScaledContents(true);
    m_regionBack = newBackButton(m_regionLimit);
    m_regionBack->setObjectName(u"regionBackButton"_s);
    // m_onBack may be empty, in which case a click does nothing.
    connect(m_regionBack, &QToolButton::clicked, this, [this] {
        if (m_onBack)
            m_onBack();
    });
    m_regionLimit->hide();
    m_viewModel.notifier().playInfo().addListener(this, [this] { build(); });
    // Draws the play information that is there already, without waiting for the next change.
    build();
}

VideoPlayerSlot::~VideoPlayerSlot() {
    // Deletes the player while the slot's own members still exist, ahead of QWidget deleting the
    // remaining children.
    releasePlayer();
}

void VideoPlayerSlot::releasePlayer() {
    // The QPointer turns null with the deletion, so a second call deletes null, which does
    // nothing, and build() can create a player again.
    delete m_player.data();
}

ZelvoTVControllerWindowsAndLinuxWidget *VideoPlayerSlot::desktopPlayer() const {
    return qobject_cast<ZelvoTVControllerWindowsAndLinuxWidget *>(m_player.data());
}

bool VideoPlayerSlot::showsNothing() const {
    // isHidden() tells whether the picture itself was hidden; isVisible() would also be false
    // whenever a parent is not on screen.
    return !m_player && m_regionLimit->isHidden();
}

QToolButton *VideoPlayerSlot::newBackButton(QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setIcon(ZLVVideoIcons::pixmap(ZLVVideoIcons::Kind::back, 24));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QToolButton { border: none; background: transparent; }"_s);
    return button;
}

void VideoPlayerSlot::setFollowsWidth(bool followsWidth) {
    m_followsWidth = followsWidth;
    // Ignored lets the layout give any height regardless of sizeHint(), and box() then centres the
    // picture in it. When following the width, the height comes from heightForWidth() instead.
    QSizePolicy policy(QSizePolicy::Expanding, followsWidth ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    policy.setHeightForWidth(followsWidth);
    setSizePolicy(policy);
    updateGeometry();
}

int VideoPlayerSlot::heightForWidth(int width) const {
    // Integer division rounds down: 640 gives 360, 100 gives 56.
    return width * 9 / 16;
}

QSize VideoPlayerSlot::sizeHint() const {
    return QSize(640, 360);
}

QRect VideoPlayerSlot::box() const {
    // A slot of 1000 x 1000 gives a box of 1000 x 562, placed 219 below the top.
    const QSize fitted = QSize(16, 9).scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void VideoPlayerSlot::build() {
    const auto info = m_viewModel.notifier().playInfo().value();
    if (info && info->canPlay()) {
        // The address itself stays off the console: it is the address of paid content.
        qInfo().noquote() << u"-----info.url! = (play address received)"_s;
        m_regionLimit->hide();
        if (!m_player) {
            if (ZlvPlatform::isDesktop())
                m_player = new ZelvoTVControllerWindowsAndLinuxWidget(*info->url, m_viewModel, this);
            else
                m_player = VideoDetailPhonePlayer::create(*info->url, m_viewModel, this);
            // A child created after its parent is already on screen stays hidden until it is shown
            // explicitly.
            m_player->show();
        } else if (auto *desktop = desktopPlayer()) {
            // Each load of a video ends here with a play information of its own: the address on
            // show again means its video was chosen again.
            if (desktop->url() == *info->url)
                desktop->playAgainIfEnded();
            else
                desktop->setUrl(*info->url);
        } else {
            VideoDetailPhonePlayer::setUrl(m_player, *info->url);
        }
    } else {
        releasePlayer();
        // The picture needs play information that says the video is not allowed; with no
        // information, or an allowed video that cannot play, the slot stays blank.
        m_regionLimit->setVisible(info && !info->allowed);
    }
    // Runs last because a player created above has no geometry yet.
    place();
}

void VideoPlayerSlot::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    place();
}

void VideoPlayerSlot::place() {
    const QRect inside = box();
    if (m_player)
        m_player->setGeometry(inside);
    m_regionLimit->setGeometry(inside);
    m_regionImage->setGeometry(m_regionLimit->rect());
    m_regionBack->move(0, 0);
}
