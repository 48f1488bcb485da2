/*
 * Shows one player inline and a second one in a full-screen route, both bound to the same
 * controller and notifier. A full-screen change on the controller reaches listener(), which opens
 * or removes the route. The route's finish callback then gives back the wake lock, system bars and
 * orientations and resets the controller's flag. _isFullScreen is the view's own record of the
 * page: it is set before the route opens and cleared before the controller is told, so the
 * notification that follows finds nothing left to do.
 */
#include "video/pages/widget/player/pavrik.h"

#include "platform/media/zlvphonevideocontroller.h"
#include "platform/services/zlvwakelock.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvprovider.h"
#include "platform/ui/zlvroute.h"
#include "video/pages/widget/player/pavrikcontroller.h"
#include "video/pages/widget/player/pavrikcontrollerprovider.h"
#include "video/pages/widget/player/playernotifier.h"
#include "video/pages/widget/player/playerwithcontrols.h"

#include <QPainter>

namespace {

const QList<ZlvDeviceOrientation> kAllOrientations{
    ZlvDeviceOrientation::portraitUp, ZlvDeviceOrientation::landscapeLeft, ZlvDeviceOrientation::portraitDown,
    ZlvDeviceOrientation::landscapeRight};

// The full-screen page: black, the player centred.
class FullScreenPage final : public QWidget {
public:
    explicit FullScreenPage(QWidget *parent)
        : QWidget(parent) {}
    QWidget *content = nullptr;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::black); }
    void resizeEvent(QResizeEvent *) override {
        // A resize can arrive before the builder has set content.
        if (content)
            content->setGeometry(rect());
    }
};

// The notifier is provided before the player is built because PavrikControls looks it up in its
// constructor. Without one above it, PavrikControls makes its own, and the two players would no
// longer show and hide together.
PavrikControllerProvider *playerUnder(QWidget *host, PavrikController *controller, PlayerNotifier *notifier) {
    auto *provider = new PavrikControllerProvider(controller, host);
    ZlvProvider::provideValue<PlayerNotifier>(provider, notifier);
    provider->setChild(new PlayerWithControls(provider));
    return provider;
}

} // namespace

Pavrik::Pavrik(PavrikController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_notifier(PlayerNotifier::init(this)) {
    listenTo(controller);
    m_provider = playerUnder(this, controller, m_notifier);
}

Pavrik::~Pavrik() {
    // Stops listening first, so a flag change made while the page closes cannot call listener() on
    // a view being destroyed.
    disconnect(m_listening);
    // The full-screen page shows this view's player: it goes with it.
    if (m_fullScreenNavigator && m_fullScreenRoute) {
        const QPointer<ZlvRoute> route = m_fullScreenRoute;
        m_fullScreenRoute = nullptr;
        m_fullScreenNavigator->removeRoute(route);
    }
}

// Drops the old connection before making the new one, so at most one controller is heard. A null
// controller leaves the view listening to nothing.
void Pavrik::listenTo(PavrikController *controller) {
    disconnect(m_listening);
    m_listening = {};
    if (controller)
        m_listening = controller->addListener(this, [this] { listener(); });
}

void Pavrik::setController(PavrikController *controller) {
    if (controller != m_controller) {
        // The old controller's owner disposes it; this view stops hearing it.
        m_controller = controller;
        listenTo(controller);
        m_provider->setController(controller);
        if (m_fullScreenProvider)
            m_fullScreenProvider->setController(controller);
    }
    // The view's state wins over the new controller's flag. With the page open and a new flag of
    // false, the flag becomes true, so the next toggle turns it false and closes the page. A
    // notifying setter would run listener() here and close the page at once.
    if (m_controller && _isFullScreen != m_controller->isFullScreen())
        m_controller->setFullScreenQuietly(_isFullScreen);
}

bool Pavrik::isControllerFullScreen() const {
    return m_controller && m_controller->isFullScreen();
}

void Pavrik::listener() {
    if (!m_controller)
        return;
    // The page opens when the flag is on and no page is shown; any other notification while it is
    // shown closes it.
    if (m_controller->isFullScreen() && !_isFullScreen) {
        // Set before the push: without a navigator the push finishes at once and resets this to
        // false, which a later assignment would overwrite.
        _isFullScreen = true;
        _pushFullScreenWidget();
    } else if (_isFullScreen) {
        if (m_fullScreenNavigator && m_fullScreenRoute)
            m_fullScreenNavigator->removeRoute(m_fullScreenRoute);
        _isFullScreen = false;
    }
}

void Pavrik::_pushFullScreenWidget() {
    ZlvNavigator *navigator = ZlvNavigator::of(this);
    onEnterFullScreen();
    ZlvWakeLock::enable();
    const QPointer<Pavrik> self(this);
    // Runs even when the view is already gone, so the system state is restored before self is
    // checked; nothing above that check may touch a member.
    auto finished = [self](const ZlvRouteArguments &) {
        ZlvWakeLock::disable();
        restoreSystemState();
        if (!self)
            return;
        self->m_fullScreenRoute = nullptr;
        self->m_fullScreenProvider = nullptr;
        self->_isFullScreen = false;
        // exitFullScreen() notifies listener() again. With _isFullScreen already false, that call
        // neither opens nor removes a page.
        if (self->m_controller)
            self->m_controller->exitFullScreen();
    };
    // Nowhere to show the page: undo the lock and orientations right away and put the controller's
    // flag back to false.
    if (!navigator) {
        finished({});
        return;
    }
    m_fullScreenNavigator = navigator;
    m_fullScreenRoute = navigator->push([this](QWidget *route) { return _fullScreenRoutePageBuilder(route); },
                                        {}, ZlvRouteTransition::none(), finished);
}

void Pavrik::onEnterFullScreen() {
    // Without a video the size is QSize(), -1 by -1. Its sides are equal, so all orientations stay
    // allowed.
    const QSize size = m_controller && m_controller->videoController()
                           ? m_controller->videoController()->value().size
                           : QSize();
    ZlvSystemChrome::setEnabledSystemUIOverlays({});
    ZlvSystemChrome::setPreferredOrientations(fullScreenOrientations(size));
}

// 1920x1080 gives the two landscape orientations, 1080x1920 the two portrait ones, and a square or
// unknown size all four.
QList<ZlvDeviceOrientation> Pavrik::fullScreenOrientations(QSize size) {
    if (size.width() > size.height())
        return {ZlvDeviceOrientation::landscapeLeft, ZlvDeviceOrientation::landscapeRight};
    if (size.width() < size.height())
        return {ZlvDeviceOrientation::portraitUp, ZlvDeviceOrientation::portraitDown};
    return kAllOrientations;
}

void Pavrik::restoreSystemState() {
    ZlvSystemChrome::setEnabledSystemUIOverlays({ZlvSystemOverlay::top, ZlvSystemOverlay::bottom});
    ZlvSystemChrome::setPreferredOrientations(kAllOrientations);
}

QWidget *Pavrik::_fullScreenRoutePageBuilder(QWidget *route) {
    auto *page = new FullScreenPage(route);
    // Kept so that setController() can also hand a later controller to the full-screen player.
    m_fullScreenProvider = playerUnder(page, m_controller, m_notifier);
    page->content = m_fullScreenProvider;
    return page;
}

void Pavrik::resizeEvent(QResizeEvent *) {
    // Sizes the inline player; the full-screen one follows its own page.
    m_provider->setGeometry(rect());
}
