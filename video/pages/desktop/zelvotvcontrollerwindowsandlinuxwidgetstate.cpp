/*
 * Runs the desktop player view: it owns the player and the controller item, stacks the layers and
 * redraws them from the controller's values. Construction passes through initState(), which
 * listens to the window, then creates the controller item and the layers that build() needs. User
 * commands go through setState(), which applies a change and calls build(); the controller also
 * gets build() as its callback. build() opens a new address, and placeLayers() positions the
 * layers without a layout. The view model's desktopInfo follows the window, while m_holdsMaximized
 * records that this player maximised it.
 */
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidgetstate.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvplatform.h"
#include "platform/media/zlvvlcplayer.h"
#include "platform/media/zlvvlcsurface.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvwindowmanager.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "video/pages/desktop/playcontrol.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidget.h"
#include "video/pages/desktop/zelvovideovippayhintwidget.h"
#include "video/pages/desktop/zlvvideoicons.h"
#include "video/pages/desktop/zlvvideoplaycontrolleritem.h"
#include "video/pages/videodetailvm.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kPlayerPlaceholder = u"assets/video/images/zop_player_placeholder.png"_s;
constexpr int kCentreSize = 60;
constexpr int kBackSize = 40;

QString panelButtonStyle(bool highlighted) {
    return u"QPushButton { color: white; border: none; padding: 6px 14px; background: %1; }"_s.arg(
        highlighted ? u"#2196F3"_s : u"black"_s);
}

} // namespace

// The player is made in the initialiser list because initState() passes its raw pointer on to the
// controller item and the surface.
ZelvoTVControllerWindowsAndLinuxWidgetState::ZelvoTVControllerWindowsAndLinuxWidgetState(
    ZelvoTVControllerWindowsAndLinuxWidget &widget)
    : QWidget(&widget)
    , m_widget(widget)
    , m_player(std::make_unique<ZlvVlcPlayer>(kPlayerId)) {
    setObjectName(u"desktopPlayerState"_s);
    // Works together with the palette: the palette names the black, and auto fill paints it behind
    // the layers.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    initState();
}

ZelvoTVControllerWindowsAndLinuxWidgetState::~ZelvoTVControllerWindowsAndLinuxWidgetState() {
    dispose();
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::initState() {
    // `this` is also the key under which dispose() removes the listener.
    ZlvWindowManager::instance().addListener(this, [this](ZlvWindowEvent event) {
        switch (event) {
        case ZlvWindowEvent::maximize:
            onWindowMaximize();
            break;
        case ZlvWindowEvent::unmaximize:
            onWindowUnmaximize();
            break;
        // The events from here on are only logged; the two above change the page.
        case ZlvWindowEvent::close:
            qInfo().noquote() << u"----onWindowClose"_s;
            break;
        case ZlvWindowEvent::focus:
            qInfo().noquote() << u"----onWindowFocus"_s;
            break;
        case ZlvWindowEvent::minimize:
            qInfo().noquote() << u"----onWindowMinimize"_s;
            break;
        case ZlvWindowEvent::restore:
            qInfo().noquote() << u"----onWindowRestore"_s;
            break;
        case ZlvWindowEvent::resize:
            qInfo().noquote() << u"----onWindowResize"_s;
            break;
        case ZlvWindowEvent::enterFullScreen:
            qInfo().noquote() << u"----onWindowEnterFullScreen"_s;
            break;
        case ZlvWindowEvent::leaveFullScreen:
            qInfo().noquote() << u"----onWindowLeaveFullScreen"_s;
            break;
        default:
            break;
        }
    });
    // The window may have been maximised or restored while no player listened: the page draws the
    // window as it really is.
    auto &info = m_widget.viewModel().desktopInfo();
    if (info.value()->isMaximized != ZlvWindowManager::instance().isMaximized()) {
        info.value()->isMaximized = ZlvWindowManager::instance().isMaximized();
        // Put off to the event loop, so the listeners do not run while this view is still being
        // constructed. With `this` as context the call is dropped if the view is destroyed first.
        QTimer::singleShot(0, this, [this] { m_widget.viewModel().desktopInfo().notifyListeners(); });
    }
    // build() works on the layers made below, so this callback must not run before buildLayers()
    // has finished.
    m_controllerItem = std::make_unique<ZLVVideoPlayControllerItem>([this] { build(); }, m_widget.viewModel(),
                                                                    [] {}, m_player.get());
    // Has to follow the controller item, because the control bar binds a reference to it.
    buildLayers();
    // A list that arrives while the panel is closed needs no work here: build() calls
    // buildClarity() once the panel opens.
    m_widget.viewModel().notifier().clarities().addListener(this, [this] {
        if (m_controllerItem->showClarityPanel())
            buildClarity();
    });
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::dispose() {
    // The player's playlist, surface and event subscriptions end with it.
    m_player->release();
    // Removed before the window is given back, so the resulting unmaximize event does not reach a
    // view that is being destroyed.
    ZlvWindowManager::instance().removeListener(this);
    // A page that goes while its player holds the window maximised gives the window back; the next
    // video page then opens in the window as the user had it.
    giveWindowBack();
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::onWindowMaximize() {
    qInfo().noquote() << u"----onWindowMaximize"_s;
    auto &info = m_widget.viewModel().desktopInfo();
    info.value()->isMaximized = true;
    // The page lays out by the flag; it learns of the change from here.
    info.notifyListeners();
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::onWindowUnmaximize() {
    qInfo().noquote() << u"----onWindowUnmaximize"_s;
    // The hold ends whoever restored the window. Otherwise giveWindowBack() could later restore a
    // window that the user had maximised.
    m_holdsMaximized = false;
    auto &info = m_widget.viewModel().desktopInfo();
    info.value()->isMaximized = false;
    info.notifyListeners();
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::clickMaxedButton() {
    qInfo().noquote() << u"fullscreen---"_s;
    ZlvWindowManager &manager = ZlvWindowManager::instance();
    // Toggles by the window's real state, so the first click also restores a window that was
    // maximised in some other way.
    if (manager.isMaximized()) {
        manager.unmaximize();
        m_holdsMaximized = false;
        return;
    }
    manager.maximize();
    // Read back from the window rather than assumed: the hold is claimed only if the window
    // reports itself maximised after the call.
    m_holdsMaximized = manager.isMaximized();
    // Esc is the navigator's back request: while the window is maximised from here it restores the
    // window and the page stays.
    if (!m_guardsBackRequests) {
        if (ZlvRoute *route = ZlvRoute::of(this)) {
            // The handler answers whether the page may go. When giveWindowBack() restores the
            // window it returns true, the handler answers false and the page stays; with nothing
            // to restore, the request goes through.
            route->addWillPopHandler(this, [this] { return !giveWindowBack(); });
            // One handler serves this view for good. If no route was found the flag stays false,
            // and the next maximising click tries again.
            m_guardsBackRequests = true;
        }
    }
}

// Restores the window only if this player maximised it and it still is maximised, and returns true
// only then. A window that the user maximised is left alone.
bool ZelvoTVControllerWindowsAndLinuxWidgetState::giveWindowBack() {
    ZlvWindowManager &manager = ZlvWindowManager::instance();
    if (!m_holdsMaximized || !manager.isMaximized()) {
        m_holdsMaximized = false;
        return false;
    }
    // Cleared before unmaximize(), so the hold is already settled if the window event arrives
    // during that call.
    m_holdsMaximized = false;
    manager.unmaximize();
    return true;
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::playAgainIfEnded() {
    if (m_controllerItem->playAgainFromStart())
        build();
}

// The change runs to its end first, so build() draws its result.
void ZelvoTVControllerWindowsAndLinuxWidgetState::setState(const std::function<void()> &change) {
    change();
    build();
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::buildLayers() {
    // Created bottom to top: a later sibling covers an earlier one.
    m_videoArea = new ZlvSectionTapArea(this);
    m_videoArea->setObjectName(u"videoLayer"_s);
    m_videoArea->setOnTap([this] { setState([this] { m_controllerItem->togglePlayer(); }); });
    m_surface = new ZlvVlcSurface(m_player.get(), m_videoArea);
    // The surface fills the tap area, so it has to let the mouse through; otherwise taps on the
    // picture would not reach the handler above.
    m_surface->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_audioCover = new ZlvNetworkImage(this);
    m_audioCover->setObjectName(u"audioCover"_s);
    m_audioCover->setFit(ZlvNetworkImage::Fit::cover);
    // A visible cover lies over the whole tap area and takes its clicks, so it needs the same
    // toggle.
    connect(m_audioCover, &ZlvNetworkImage::clicked, this,
            [this] { setState([this] { m_controllerItem->togglePlayer(); }); });

    m_centrePlay = new QLabel(this);
    m_centrePlay->setObjectName(u"centrePlay"_s);
    m_centrePlay->setPixmap(ZLVVideoIcons::pixmap(ZLVVideoIcons::Kind::playCircle, kCentreSize));
    m_centrePlay->setFixedSize(kCentreSize, kCentreSize);
    // A press on the symbol falls through to the layer below and toggles playback there.
    m_centrePlay->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_hintBar = new ZlvCardBox(QColor(0, 0, 0, 140), 4, this);
    m_hintBar->setObjectName(u"freePreviewHint"_s);
    auto *hintRow = new QHBoxLayout(m_hintBar);
    hintRow->setContentsMargins(10, 5, 10, 5);
    hintRow->setSpacing(0);
    m_hintText = ZlvPlainText::label(QString(), m_hintBar);
    m_hintText->setStyleSheet(u"color: white;"_s);
    hintRow->addWidget(m_hintText);
    m_hintOpen = new QPushButton(m_hintBar);
    ZlvPlainText::setText(m_hintOpen, u" 开通会员"_s);
    m_hintOpen->setCursor(Qt::PointingHandCursor);
    m_hintOpen->setStyleSheet(
        u"QPushButton { color: #FFD600; font-weight: bold; border: none; background: transparent; }"_s);
    connect(m_hintOpen, &QPushButton::clicked, this, [] {
        qInfo().noquote() << u"---开通会员object"_s;
        // The token is read at the click, not when the bar is made, so a login in between is
        // noticed.
        ZLVMethodChannel::instance().excuteJumpWithAppPath(
            ZLVUserInfoViewModel::shareInstance().token().isEmpty() ? u"mine/tologin"_s : u"mine/vipBuy"_s);
    });
    hintRow->addWidget(m_hintOpen);

    // The bar gets this view's setState(), so a click on it redraws all the layers and not just
    // the bar.
    m_playControl = new PlayControl(
        *m_controllerItem, [this](const std::function<void()> &change) { setState(change); },
        [this] { clickMaxedButton(); }, this);

    // Made after the control bar, so it covers the bar too until the video has started. The back
    // button is made later and stays within reach.
    m_placeholder = new ZlvNetworkImage(QString(), kPlayerPlaceholder, this);
    m_placeholder->setObjectName(u"playerPlaceholder"_s);
    m_placeholder->setFit(ZlvNetworkImage::Fit::cover);

    m_vipOverlay = new ZelvoVideoVipPayHintWidget(this);
    m_vipOverlay->hide();

    m_back = new QToolButton(this);
    m_back->setObjectName(u"playerBackButton"_s);
    m_back->setIcon(ZLVVideoIcons::pixmap(ZLVVideoIcons::Kind::back, 24));
    m_back->setIconSize(QSize(24, 24));
    m_back->setFixedSize(kBackSize, kBackSize);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setStyleSheet(u"QToolButton { border: none; background: transparent; }"_s);
    connect(m_back, &QToolButton::clicked, this, [this] {
        if (ZlvNavigator *navigator = ZlvNavigator::of(this))
            navigator->pop();
    });

    m_ratePanel = new ZlvCardBox(Qt::black, 0, this);
    m_ratePanel->setObjectName(u"ratePanel"_s);
    auto *rates = new QVBoxLayout(m_ratePanel);
    rates->setContentsMargins(0, 0, 0, 0);
    rates->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        // Gives 0.5, 1.0, 1.5 and 2.0. These are exact in a double, which lets buildPlayRate()
        // compare the "rate" property with ==.
        const double rate = (i + 1) * 0.5;
        auto *button = new QPushButton(QString::number(rate, 'f', 1), m_ratePanel);
        button->setProperty("rate", rate);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this,
                [this, rate] { setState([this, rate] { m_controllerItem->selectedPlaySpeedRate(rate); }); });
        rates->addWidget(button);
    }
    m_ratePanel->hide();

    m_clarityPanel = new ZlvCardBox(QColor(0, 0, 0, 140), 0, this);
    m_clarityPanel->setObjectName(u"clarityPanel"_s);
    // Left empty here; buildClarity() gets this layout back through the panel and fills it.
    auto *clarities = new QVBoxLayout(m_clarityPanel);
    clarities->setContentsMargins(0, 0, 0, 0);
    clarities->setSpacing(0);
    m_clarityPanel->hide();
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::build() {
    // The controller's callback leads back here, so a step below that makes it report would start
    // a second pass inside the first. The guard drops such nested calls.
    if (m_building)
        return;
    m_building = true;
    if (m_openedUrl != m_widget.url()) {
        // A new play address: a new one-item playlist that starts at once.
        m_player->open(m_widget.url());
        // Remembered, so later builds with the same address do not start the video again.
        m_openedUrl = m_widget.url();
    }
    const ZLVVideoPlayControllerItem &c = *m_controllerItem;

    const auto cover = m_widget.viewModel().getAudioCover();
    m_audioCover->setVisible(cover.has_value());
    if (cover)
        m_audioCover->setUrl(*cover);

    m_centrePlay->setVisible(!c.isPlaying());

    const bool hint = c.isShowVipBuyHintText();
    if (hint)
        m_hintText->setText(u"试看"_s + QString::number(c.freeWatchLength()) + u"分钟,观看完整视频"_s);
    m_hintBar->setVisible(hint);

    m_playControl->build();
    m_placeholder->setVisible(!c.isStarted());

    if (c.showVipHint()) {
        m_vipOverlay->build();
        // isVisible() is also false while the player itself is hidden; in that case both calls are
        // repeated at each build.
        if (!m_vipOverlay->isVisible()) {
            m_vipOverlay->setGeometry(rect());
            m_vipOverlay->show();
        }
    } else {
        m_vipOverlay->hide();
    }

    // Refreshed before it is shown, so the panel appears with the current speed marked and with
    // its final size.
    if (c.showRatePanel())
        buildPlayRate();
    m_ratePanel->setVisible(c.showRatePanel());
    if (c.showClarityPanel())
        buildClarity();
    m_clarityPanel->setVisible(c.showClarityPanel());
    // Comes after the text and visibility changes, because the hint bar and the panels are
    // positioned by their own sizes.
    placeLayers();
    m_building = false;
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::buildPlayRate() {
    for (QPushButton *button : rateButtons())
        button->setStyleSheet(
            panelButtonStyle(button->property("rate").toDouble() == m_controllerItem->playRate()));
    m_ratePanel->adjustSize();
}

// Works in two separate steps: a changed list in the view model replaces the controller's entries,
// then the buttons are made again if their texts or marks differ. A choice alone changes only the
// marks, so it skips the first step.
void ZelvoTVControllerWindowsAndLinuxWidgetState::buildClarity() {
    auto list = m_widget.viewModel().notifier().clarities().value();
    if (list != m_clarityList) {
        // The entries of a new list; a choice marks the controller's entries until the next list.
        m_clarityList = list;
        // Without a list the controller gets an empty one, and the panel ends up without buttons.
        m_controllerItem->setClarityItems(list ? *list : std::vector<zlvvideo::ZLVClarityItem>());
    }
    // Every player event rebuilds the view; the buttons are made again only when what they show
    // changed, so a press on one is not lost to a rebuild before its release.
    QStringList drawn;
    // Entries A (selected) and B give "+A" and "-B". Choosing B gives "-A" and "+B", which differs
    // and so leads to new buttons.
    for (const auto &entry : m_controllerItem->clarityItems())
        drawn << (entry.selected ? u"+"_s : u"-"_s) + entry.text;
    if (drawn == m_drawnClarities && clarityButtons().size() == drawn.size())
        return;
    m_drawnClarities = drawn;
    auto *column = static_cast<QVBoxLayout *>(m_clarityPanel->layout());
    // deleteLater() leaves a button among the panel's children until the event loop runs. The
    // "stale" mark keeps clarityButtons() from returning it, and leaving the layout keeps it out
    // of the panel's size.
    for (QPushButton *button : clarityButtons()) {
        // The tap that asks for this drawing may come from one of these buttons.
        button->setProperty("stale", true);
        column->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    for (const auto &entry : m_controllerItem->clarityItems()) {
        auto *button = new QPushButton(m_clarityPanel);
        ZlvPlainText::setText(button, entry.text);
        button->setStyleSheet(panelButtonStyle(entry.selected));
        button->setCursor(Qt::PointingHandCursor);
        // The entry is captured by value, so the button does not depend on the controller's list,
        // which a new list may replace.
        connect(button, &QPushButton::clicked, this,
                [this, entry] { setState([this, entry] { m_controllerItem->selectedPlayClarity(entry); }); });
        column->addWidget(button);
        // Shown now, not on the layout's later turn: the panel takes its size from them below.
        button->show();
    }
    m_clarityPanel->adjustSize();
    // The clarities listener calls this method outside build(), so the resized panel has to be
    // placed here as well.
    placeLayers();
}

QList<QPushButton *> ZelvoTVControllerWindowsAndLinuxWidgetState::rateButtons() const {
    // Only the panel's children record the buttons; no separate list has to be kept in step.
    return m_ratePanel->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
}

QList<QPushButton *> ZelvoTVControllerWindowsAndLinuxWidgetState::clarityButtons() const {
    QList<QPushButton *> out;
    for (QPushButton *button : m_clarityPanel->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        if (!button->property("stale").toBool())
            out << button;
    return out;
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The layers are in no layout, so they have to be placed again at every resize.
    placeLayers();
}

void ZelvoTVControllerWindowsAndLinuxWidgetState::placeLayers() {
    const QRect all = rect();
    m_videoArea->setGeometry(all);
    // Given in the video area's own coordinates, because the surface is its child; the other
    // layers use this widget's.
    m_surface->setGeometry(m_videoArea->rect());
    m_audioCover->setGeometry(all);
    // In a view 800 wide the symbol starts at x = (800 - 60) / 2 = 370.
    m_centrePlay->move((width() - kCentreSize) / 2, (height() - kCentreSize) / 2);
    m_hintBar->adjustSize();
    // Leaves a gap of 5 above the 50 high control bar. In a view 450 high, a hint 30 high runs
    // from 365 to 395 and the bar starts at 400.
    m_hintBar->move(10, height() - 55 - m_hintBar->height());
    m_playControl->setGeometry(0, height() - PlayControl::kHeight, width(), PlayControl::kHeight);
    m_placeholder->setGeometry(all);
    m_vipOverlay->setGeometry(all);
    if (ZlvPlatform::isMacOS())
        m_back->move(10, 30);
    else
        m_back->move(0, 0);
    // Both panels hang by their right and bottom edges and grow left and up. In a view of 800 by
    // 450, a rate panel of 60 by 120 lands at (650, 300). It ends at 420 and overlaps the top of
    // the control bar, which it covers because it was created later.
    m_ratePanel->move(width() - 90 - m_ratePanel->width(), height() - 30 - m_ratePanel->height());
    m_clarityPanel->move(width() - 43 - m_clarityPanel->width(), height() - 35 - m_clarityPanel->height());
}
