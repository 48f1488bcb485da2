/*
 * Ties video values, taps, hovers and timers to one shared show/hide flag. The constructor finds
 * the notifier and provider; the subclass then builds its children and calls attach(), which picks
 * up the controller, makes the progress bar and starts listening. From there, video changes go to
 * _updateState(), and user actions change fields through setState(), which ends in rebuild(). A
 * new controller repeats the cycle: the old listener and timers stop, the bar is remade and
 * listening starts again.
 */
#include "video/pages/widget/player/pavrikcontrols.h"

#include "platform/media/zlvphonevideocontroller.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvprovider.h"
#include "platform/ui/zlvtap.h"
#include "video/pages/widget/player/centerplaybutton.h"
#include "video/pages/widget/player/materialvideoprogressbar.h"
#include "video/pages/widget/player/pavrikbottomsheet.h"
#include "video/pages/widget/player/pavrikcontroller.h"
#include "video/pages/widget/player/pavrikcontrollerprovider.h"
#include "video/pages/widget/player/pavrikicon.h"
#include "video/pages/widget/player/playbackspeeddialog.h"
#include "video/pages/widget/player/playernotifier.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

using namespace std::chrono_literals;

namespace {

// The area around the centre button: a tap there is the hit area's, the button keeps its own.
class HitArea final : public QWidget {
public:
    HitArea(std::function<void()> tapped, QWidget *parent)
        : QWidget(parent)
        , m_tapped(std::move(tapped)) {}
    CenterPlayButton *button = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override {
        // Keeps the press from also reaching PavrikControls::mousePressEvent(), which would show
        // the controls again after this tap hid them.
        event->accept();
        if (!ZlvTap::isSecondPress(event))
            m_tapped();
    }
    void resizeEvent(QResizeEvent *) override {
        if (!button)
            return;
        PavrikControls::centre(button, rect());
    }

private:
    std::function<void()> m_tapped;
};

// A failed video: only this, a white error symbol of 42 in the middle.
class ErrorIcon final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        // In a width of 420 the symbol starts at x 189.
        paintPavrikIcon(p, PavrikIcon::error, QRectF((width() - 42) / 2.0, (height() - 42) / 2.0, 42, 42),
                        Qt::white);
    }
};

} // namespace

PavrikControls::PavrikControls(bool showLoadingAtStart, QWidget *parent)
    : QWidget(parent)
    , _showLoading(showLoadingAtStart) {
    // Makes Qt send the hover events that event() handles.
    setAttribute(Qt::WA_Hover);
    // initState: the shared flag, read without listening to it through the tree; the controls
    // still follow it so that the inline and the full-screen controls show together.
    m_notifier = ZlvProvider::of<PlayerNotifier>(parent);
    // No shared flag above: these controls then show and hide on their own.
    if (!m_notifier)
        m_notifier = PlayerNotifier::init(this);
    m_notifier->addListener(this, [this] { rebuild(); });
    for (QWidget *w = parent; w; w = w->parentWidget()) {
        if (auto *provider = qobject_cast<PavrikControllerProvider *>(w)) {
            m_provider = provider;
            break;
        }
    }
}

PavrikControls::~PavrikControls() {
    _dispose();
}

// Kept out of the base constructor because it leads to _updateState(), which is pure virtual until
// the subclass's constructor runs. The subclass's children must exist by then.
void PavrikControls::attach() {
    if (m_provider)
        connect(m_provider, &PavrikControllerProvider::controllerChanged, this,
                &PavrikControls::didChangeDependencies);
    didChangeDependencies();
}

void PavrikControls::didChangeDependencies() {
    PavrikController *found = PavrikController::of(this);
    const PavrikController *old = m_pavrikController;
    m_pavrikController = found;
    controller = found ? found->videoController() : nullptr;
    // Also runs for an unchanged controller when no video is being listened to, as on the first
    // attach. The order matters: the old video is let go before its bar is deleted, and the new
    // bar exists before the first _updateState().
    if (found != old || !m_valueListening) {
        _dispose();
        controllerReplaced();
        _initialize();
    }
}

void PavrikControls::controllerReplaced() {
    // The row comes from placeProgressBar(), which has to be called before attach() for a bar to
    // appear at the start.
    if (!m_progressRow)
        return;
    delete m_progressBar;
    // Cleared at once, so that progressBar() returns null rather than a deleted bar when there is
    // no new controller.
    m_progressBar = nullptr;
    if (!controller || !m_pavrikController)
        return;
    auto *bar = new MaterialVideoProgressBar(controller, m_pavrikController->progressColors());
    // The hide timer stands still during a drag, so the controls cannot vanish under the finger;
    // releasing starts a full countdown.
    bar->onDragStart = [this] {
        setState([this] { _dragging = true; });
        _hideTimer.cancel();
    };
    bar->onDragEnd = [this] {
        setState([this] { _dragging = false; });
        _startHideTimer();
    };
    m_progressBar = bar;
    m_progressRow->addWidget(bar);
}

// Stores the row only; controllerReplaced() makes the bar and adds it.
void PavrikControls::placeProgressBar(QHBoxLayout *row) {
    m_progressRow = row;
}

void PavrikControls::makeHitArea(QWidget *parent) {
    auto *area = new HitArea([this] { _onHitAreaTap(); }, parent);
    m_centerButton = new CenterPlayButton(QColor(0, 0, 0, 0x8A), Qt::white, area);
    area->button = m_centerButton;
    connect(m_centerButton, &CenterPlayButton::pressed, this, [this] { _playPause(); });
    m_hitArea = area;
}

QWidget *PavrikControls::makeErrorIcon() {
    return new ErrorIcon(this);
}

// A 60x60 hint in a 400x300 area at the origin lands at (170, 120).
void PavrikControls::centre(QWidget *widget, const QRect &area) {
    const QSize s = widget->sizeHint();
    widget->setGeometry(area.x() + (area.width() - s.width()) / 2,
                        area.y() + (area.height() - s.height()) / 2, s.width(), s.height());
}

// Shows either the spinner or the tap area, not both. makeHitArea() must have run before.
void PavrikControls::refreshTapArea(QWidget *spinner) {
    spinner->setVisible(_showLoading);
    m_hitArea->setVisible(!_showLoading);
    refreshCenterButton();
}

PavrikIcon PavrikControls::muteIcon() const {
    return _latestValue.volume > 0 ? PavrikIcon::volumeUp : PavrikIcon::volumeOff;
}

void PavrikControls::refreshCenterButton() {
    if (!m_centerButton)
        return;
    // The first value is true only when no drag is going on and the controls are not hidden.
    m_centerButton->setState({!_dragging && !hideStuff(), _latestValue.isPlaying, isFinished()});
}

void PavrikControls::_initialize() {
    if (!controller)
        return;
    m_valueListening = controller->addListener(this, [this] { _updateState(); });
    // The listener hears later changes only, so the current value is read once here.
    _updateState();
    _startHideTimer();
    // The controls appear after 200 ms and, if nothing restarts the countdown, hide at 3 s, about
    // 2.8 s later.
    _initTimer.start(200ms, [this] { setState([this] { setHideStuff(false); }); });
}

// Can run repeatedly: for each controller change and again in the destructor. Clearing the
// connection also tells didChangeDependencies() that no video is being heard.
void PavrikControls::_dispose() {
    if (m_valueListening) {
        disconnect(m_valueListening);
        m_valueListening = {};
    }
    _hideTimer.cancel();
    _initTimer.cancel();
    _expandTimer.cancel();
}

bool PavrikControls::hideStuff() const {
    return m_notifier->hideStuff();
}

void PavrikControls::setHideStuff(bool hide) {
    m_notifier->setHideStuff(hide);
}

// The change runs first so that rebuild() reads the new fields; an empty change still rebuilds.
void PavrikControls::setState(const std::function<void()> &change) {
    if (change)
        change();
    rebuild();
}

void PavrikControls::_startHideTimer() {
    _hideTimer.start(3s, [this] { setState([this] { setHideStuff(true); }); });
}

void PavrikControls::_cancelAndRestartTimer() {
    _hideTimer.cancel();
    _startHideTimer();
    setState([this] {
        setHideStuff(false);
        _controlsShownByTap = true;
    });
}

bool PavrikControls::isFinished() const {
    // A video that has not told its length yet has not ended.
    return _latestValue.duration > ZlvPhoneVideoValue::Time::zero() &&
           _latestValue.position >= _latestValue.duration;
}

bool PavrikControls::isFullScreen() const {
    return m_pavrikController && m_pavrikController->isFullScreen();
}

void PavrikControls::_playPause() {
    if (!controller)
        return;
    // Read before the state updates below, which may refresh _latestValue.
    const bool finished = isFinished();
    QPointer<ZlvPhoneVideoController> video = controller;
    if (video->value().isPlaying) {
        setState([&] {
            setHideStuff(false);
            // A paused video keeps its controls on screen, since no countdown is left to hide
            // them.
            _hideTimer.cancel();
            video->pause();
        });
        return;
    }
    _cancelAndRestartTimer();
    // The state update above runs subclass code, so the video is checked again before use.
    if (!video)
        return;
    if (video->value().isInitialized) {
        // A video at its end goes back to the start before it plays.
        if (finished)
            video->seekTo(ZlvPhoneVideoValue::Time::zero());
        video->play();
    } else {
        // Captures the video and not these controls, so playback still starts if the controls are
        // gone by then.
        video->initialise([video] {
            if (video)
                video->play();
        });
    }
    rebuild();
}

void PavrikControls::_onExpandCollapse() {
    setState([this] {
        // Hidden while the page switches; the timer below shows them again 300 ms later with a
        // fresh 3 s countdown.
        setHideStuff(true);
        if (m_pavrikController)
            m_pavrikController->toggleFullScreen();
        _expandTimer.start(300ms, [this] { _cancelAndRestartTimer(); });
    });
}

void PavrikControls::_onMuteTap() {
    _cancelAndRestartTimer();
    if (!controller)
        return;
    // At volume 0.8 a tap saves 0.8 and sets 0; the next tap restores 0.8. A video that was silent
    // from the start has nothing saved and goes to 0.5.
    if (_latestValue.volume != 0.0) {
        _savedVolume = controller->value().volume;
        controller->setVolume(0.0);
    } else {
        controller->setVolume(_savedVolume.value_or(0.5));
    }
}

void PavrikControls::_onHitAreaTap() {
    if (!_latestValue.isPlaying) {
        _playPause();
        // Must follow _playPause(), which shows the controls when it starts a video; this hides
        // them again at once.
        setState([this] { setHideStuff(true); });
    } else if (_controlsShownByTap) {
        setState([this] { setHideStuff(true); });
    } else {
        _cancelAndRestartTimer();
    }
}

void PavrikControls::showSpeedSheet(std::function<void(std::optional<double>)> chosen) {
    // Keeps the controls visible behind the sheet; the countdown starts again when the sheet
    // closes.
    _hideTimer.cancel();
    const QList<double> speeds = m_pavrikController ? m_pavrikController->playbackSpeeds() : QList<double>{};
    const double selected = _latestValue.playbackSpeed;
    const QPointer<PavrikControls> self(this);
    // Without a navigator the result callback runs at once with no speed, which restarts the
    // countdown for a playing video.
    PavrikBottomSheet::show(
        this,
        [speeds, selected](QWidget *parent) { return new PlaybackSpeedDialog(speeds, selected, parent); },
        [self, chosen = std::move(chosen)](const ZlvRouteArguments &result) {
            if (!self)
                return;
            std::optional<double> speed;
            // Null when the sheet was dismissed; the video's speed then stays as it is.
            if (const double *value = result.valueAs<double>())
                speed = *value;
            if (chosen)
                chosen(speed);
            if (speed && self->controller)
                self->controller->setPlaybackSpeed(*speed);
            // While the video is paused the controls stay up.
            if (self->_latestValue.isPlaying)
                self->_startHideTimer();
            self->rebuild();
        });
}

bool PavrikControls::event(QEvent *event) {
    // Only a pointer that really moved: Qt also sends hover moves when the widgets under a
    // resting pointer change (a sheet opening, say).
    if (event->type() == QEvent::HoverMove && hoverShowsControls()) {
        const QPointF at = static_cast<QHoverEvent *>(event)->globalPosition();
        // The first hover always counts as a move. Later ones are compared in global coordinates,
        // which do not depend on where this widget lies.
        if (!m_lastHover || *m_lastHover != at)
            _cancelAndRestartTimer();
        m_lastHover = at;
    }
    return QWidget::event(event);
}

void PavrikControls::mousePressEvent(QMouseEvent *event) {
    // Only taps that no child took reach here.
    event->accept();
    // Shows the controls for another 3 s; it does not play or pause.
    _cancelAndRestartTimer();
}
