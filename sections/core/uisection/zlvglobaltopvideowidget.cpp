/*
 * Plays the first card's video in a framed window over a background picture, with a cover and a
 * play icon while it is not running. The constructor builds the widgets, then asks the view model
 * for the clarities; the callback opens the first one. isDesktopApp() chooses between m_player
 * with its surface and a phone controller created once the address is known. Taps, the stop
 * message and playback signals end in rebuild(), which derives what is visible from the playback
 * state and m_started, while placeParts() scales the layout to the section's width.
 */
#include "sections/core/uisection/zlvglobaltopvideowidget.h"

#include "platform/media/zlvphonevideocontroller.h"
#include "platform/media/zlvvlcplayer.h"
#include "platform/media/zlvvlcsurface.h"
#include "platform/services/zlvconsoletext.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvorvexmessagecenter.h"
#include "uikit/utils/zlvpatformview.h"

#include <QDebug>
#include <QLabel>
#include <QPixmap>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr int kCoverTop = 9;
constexpr int kCoverHeight = 325;
constexpr int kIconWidth = 74;
} // namespace

// The view model must not be null, as its items are read straight away.
ZLVGlobalTopVideoWidget::ZLVGlobalTopVideoWidget(std::shared_ptr<ZLVGlobalTopVideoWidgetViewModel> viewModel,
                                                 QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    if (m_viewModel->items().empty()) {
        // No card to take the video from: nothing to show, play or fetch.
        setFixedHeight(0);
        // m_player stays null from here on, and the widgets are never made. rebuild(),
        // placeParts() and isShowVideoIcon() test m_player to recognise this empty section.
        return;
    }
    setFixedHeight(kHeight);
    // The id is drawn from 0 up to, but not including, kPlayerIdCount.
    m_player =
        std::make_unique<ZlvVlcPlayer>(static_cast<int>(QRandomGenerator::global()->bounded(kPlayerIdCount)));
    // Every playback event redraws the cover and the icon.
    connect(m_player.get(), &ZlvVlcPlayer::playbackChanged, this, [this] { rebuild(); });

    m_background =
        new ZlvNetworkImage(m_viewModel->hdLogoImg(), QString(ZLVSectionImages::kDefaultImage), this);
    m_background->setFit(ZlvNetworkImage::Fit::cover);
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_background->setVisible(!m_viewModel->hdLogoImg().isEmpty());

    m_videoArea = new ZlvSectionTapArea(this);
    m_videoArea->setObjectName(u"topVideoArea"_s);
    m_videoArea->setFixedSize(kFrameWidth, kFrameHeight);
    m_videoArea->setOnTap([this] { tap(); });
    // Needs m_videoArea as parent and, on the desktop, m_player for the surface. The frame picture
    // is made afterwards and raised, so it lies over the video window.
    buildVideoContainer();
    m_frame = new ZlvNetworkImage(m_viewModel->backgroundImg(),
                                  QString(ZLVSectionImages::kDefaultBannerImage), m_videoArea);
    m_frame->setFit(ZlvNetworkImage::Fit::fitHeight);
    m_frame->setGeometry(0, 0, kFrameWidth, kFrameHeight);
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frame->raise();
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { placeParts(); });
    placeParts();

    const ZLVGlobalTopVideoWidgetViewModelItem &card = m_viewModel->items().front();
    // Without an id there is nothing to ask for, so no video is opened and the section keeps its
    // pictures.
    if (card.id) {
        m_viewModel->fetchVideoPlayClarity(
            *card.id, [this] { openFirstClarity(); }, this);
    }
    // Registered after the player and widgets exist, because stop() uses them without a check for
    // an empty section.
    ZLVOrvexMessageCenter::shareInstance().registerMessage(kStopMessage, this,
                                                           [this](const ZlvJson &) { stop(); });
    rebuild();
}

ZLVGlobalTopVideoWidget::~ZLVGlobalTopVideoWidget() {
    // An empty section has no player. Otherwise playback is stopped before the player is released.
    if (m_player) {
        m_player->stop();
        m_player->release();
    }
    if (m_phoneController)
        m_phoneController->dispose();
    // Only this section's own callback goes; other live top video sections keep theirs.
    ZLVOrvexMessageCenter::shareInstance().removeMessage(kStopMessage, this);
}

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVGlobalTopVideoWidget::sectionViewModel() const {
    return m_viewModel;
}

void ZLVGlobalTopVideoWidget::buildVideoContainer() {
    m_window = new QWidget(m_videoArea);
    m_window->setFixedSize(kWindowWidth, kWindowHeight);
    m_window->move((kFrameWidth - kWindowWidth) / 2, (kFrameHeight - kWindowHeight) / 2);
    m_window->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The surface or the phone box is created before the cover and icon, so it lies beneath them.
    // The phone's video view comes much later, but as a child of this box it still stays under the
    // cover.
    if (isDesktopApp()) {
        m_surface = new ZlvVlcSurface(m_player.get(), m_window);
        m_surface->setGeometry(0, 0, kWindowWidth, kWindowHeight);
        m_surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        m_phoneBox = new QWidget(m_window);
        m_phoneBox->setGeometry(0, 0, kWindowWidth, kWindowHeight);
        m_phoneBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const ZLVGlobalTopVideoWidgetViewModelItem &card = m_viewModel->items().front();
    m_cover = new ZlvNetworkImage(card.imgUrl.value_or(QString()) + ZLVSectionImages::kCardSuffix,
                                  QString(ZLVSectionImages::kDefaultImage), m_window);
    m_cover->setObjectName(u"topVideoCover"_s);
    m_cover->setFit(ZlvNetworkImage::Fit::cover);
    // A first position at full size; placeParts() sets it again for the actual width.
    m_cover->setGeometry(0, kCoverTop, kWindowWidth, kCoverHeight);
    m_cover->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_icon = new QLabel(m_window);
    m_icon->setObjectName(u"topVideoPlayIcon"_s);
    const QPixmap icon = ZlvAssets::pixmap(kPlayIcon);
    if (!icon.isNull())
        m_icon->setPixmap(icon.scaledToWidth(kIconWidth, Qt::SmoothTransformation));
    // The width is fixed even when the picture could not be loaded, so adjustSize() has just the
    // height left to settle before the icon is centred.
    m_icon->setFixedWidth(kIconWidth);
    m_icon->adjustSize();
    m_icon->move((kWindowWidth - m_icon->width()) / 2, (kWindowHeight - m_icon->height()) / 2);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Asks whichever player is in use on this platform; one that does not exist yet counts as not
// playing.
bool ZLVGlobalTopVideoWidget::isPlaying() const {
    if (isDesktopApp())
        return m_player && m_player->isPlaying();
    return m_phoneController && m_phoneController->value().isPlaying;
}

bool ZLVGlobalTopVideoWidget::isShowVideoIcon() const {
    if (!m_player)
        return false;
    // On the phone there is nothing to start until openFirstClarity() has made a controller, so no
    // icon invites a tap before that.
    if (!isDesktopApp() && !m_phoneController)
        return false;
    return !isPlaying();
}

// After the first tap that starts playback, m_started keeps the cover away: a later pause shows
// the icon over the halted picture. If playback ran without such a tap and is then paused, the
// cover comes back.
bool ZLVGlobalTopVideoWidget::isShowVideoConver() const {
    return isShowVideoIcon() && !m_started;
}

void ZLVGlobalTopVideoWidget::rebuild() {
    if (!m_player)
        return;
    const bool cover = isShowVideoConver();
    m_cover->setVisible(cover);
    // The cover leaves a strip of the window above and below it: there the window shows what lies
    // behind it, not the player's last picture.
    if (m_surface)
        m_surface->setVisible(!cover);
    m_icon->setVisible(isShowVideoIcon());
    // The video's aspect ratio may have changed along with the controller's value, so the view is
    // fitted again.
    placePhoneVideoView();
}

void ZLVGlobalTopVideoWidget::resizeEvent(QResizeEvent *event) {
    ZLVSectionView::resizeEvent(event);
    placeParts();
}

// Sizes the parts from the outside in: the area from the section's width, then the window centred
// in it, then what the window holds. Parts inside the window use its coordinates.
void ZLVGlobalTopVideoWidget::placeParts() {
    if (!m_player)
        return;
    m_background->setGeometry(0, 0, std::max(width(), ZlvWindow::size().width()), kHeight);
    // A pane narrower than the video area (a small window at a large display scale) shows the
    // whole area scaled down to its width instead of cutting off its sides.
    const double scale = std::min(1.0, double(width()) / kFrameWidth);
    // Rounds to the nearest pixel. At a scale of 0.5 the cover's top of 9 becomes 5 and its height
    // of 325 becomes 163. The scale is at most 1, so nothing grows in a wide pane.
    const auto scaled = [scale](int length) { return int(std::lround(length * scale)); };
    const QSize area(scaled(kFrameWidth), scaled(kFrameHeight));
    m_videoArea->setFixedSize(area);
    m_videoArea->move((width() - area.width()) / 2, kAreaTop);
    m_frame->setGeometry(QRect(QPoint(), area));
    const QSize window(scaled(kWindowWidth), scaled(kWindowHeight));
    m_window->setFixedSize(window);
    m_window->move((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
    if (m_surface)
        m_surface->setGeometry(QRect(QPoint(), window));
    if (m_phoneBox)
        m_phoneBox->setGeometry(QRect(QPoint(), window));
    m_cover->setGeometry(0, scaled(kCoverTop), window.width(),
                         std::min(scaled(kCoverHeight), window.height()));
    // The icon keeps its own size at any scale; it is merely centred again.
    m_icon->move((window.width() - m_icon->width()) / 2, (window.height() - m_icon->height()) / 2);
    placePhoneVideoView();
}

void ZLVGlobalTopVideoWidget::placePhoneVideoView() {
    // Both are null on the desktop, and on the phone the view is missing until the controller has
    // been initialised.
    if (!m_phoneVideoView || !m_phoneController)
        return;
    // A box with the video's aspect ratio, centred in the window.
    const double ratio = m_phoneController->value().aspectRatio();
    const int width = m_window->width();
    const int height = m_window->height();
    int w = width;
    // Starts from the full width. In a window 300 × 400 a ratio of 1.5 gives 300 × 200, placed 100
    // down. A ratio of 0.5 would need a height of 600, so the height is cut to 400 and the width
    // becomes 200. A ratio of 0 or less fills the window.
    int h = ratio > 0 ? static_cast<int>(w / ratio) : height;
    if (h > height) {
        h = height;
        w = static_cast<int>(h * ratio);
    }
    m_phoneVideoView->setGeometry((width - w) / 2, (height - h) / 2, w, h);
    // Qt leaves a child added to an already visible parent hidden until it is shown explicitly.
    m_phoneVideoView->show();
}

// Runs when the clarities have been fetched. An empty list opens nothing.
void ZLVGlobalTopVideoWidget::openFirstClarity() {
    const auto &clarities = m_viewModel->clarityItems();
    if (clarities.empty())
        return;
    const QString url = clarities.front().url;
    qInfo().noquote() << u"object-----clarityItem: "_s + ZlvConsoleText::location(url);
    if (isDesktopApp()) {
        m_player->open(url, true);
        return;
    }
    // A repeated call on the phone keeps the controller already in use.
    if (m_phoneController)
        return;
    m_phoneController = ZlvPhoneVideoController::create(url);
    if (!m_phoneController)
        return;
    // Plays and pauses finish later: the icon follows the controller's value.
    connect(m_phoneController.get(), &ZlvChangeNotifier::changed, this, [this] { rebuild(); });
    // The video view is made in this callback, once the controller is ready, and may turn out
    // null; the rebuild() inside it then places the view.
    m_phoneController->initialise([this] {
        m_phoneVideoView = m_phoneController->createVideoView(m_phoneBox);
        if (m_phoneVideoView)
            m_phoneVideoView->setAttribute(Qt::WA_TransparentForMouseEvents);
        rebuild();
    });
    // Shows the icon as soon as the controller exists, without relying on the initialise callback.
    rebuild();
}

// Switches between play and pause. On the phone, a tap before the controller exists changes
// nothing.
void ZLVGlobalTopVideoWidget::tap() {
    qInfo().noquote() << u"点击了这儿"_s;
    if (isDesktopApp()) {
        if (m_player->isPlaying()) {
            m_player->pause();
        } else {
            // Set before play(), so that a rebuild() set off by the player's signal already leaves
            // the cover hidden.
            m_started = true;
            m_player->play();
        }
    } else if (m_phoneController) {
        if (m_phoneController->value().isPlaying) {
            m_phoneController->pause();
        } else {
            m_phoneController->play();
            m_started = true;
        }
    }
    rebuild();
}

// Handles the stop message by pausing, and leaves m_started alone, so a section the user had
// started keeps its cover hidden and can be resumed by a tap. The phone controller is paused only
// once its video view exists.
void ZLVGlobalTopVideoWidget::stop() {
    if (isDesktopApp())
        m_player->pause();
    else if (m_phoneVideoView && m_phoneController)
        m_phoneController->pause();
    rebuild();
}
