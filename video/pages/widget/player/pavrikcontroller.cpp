/*
 * Wraps a video controller owned elsewhere, starts it on construction and keeps the full-screen
 * and play-complete flags that the inline and full-screen views share. Playback calls are passed
 * on to the video, while full-screen changes go out as notifications. The video is held weakly, so
 * calls made after it is gone do nothing.
 */
#include "video/pages/widget/player/pavrikcontroller.h"

#include "video/pages/widget/player/pavrikcontrollerprovider.h"

#include <QWidget>

PavrikController::PavrikController(Options options, QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_options(std::move(options))
    , m_videoController(m_options.videoController) {
    _initialize();
}

PavrikController::~PavrikController() = default;

// Starts at the widget itself and stops at the nearest provider, whatever controller that one
// holds.
PavrikController *PavrikController::of(const QWidget *widget) {
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const auto *provider = qobject_cast<const PavrikControllerProvider *>(w))
            return provider->controller();
    }
    return nullptr;
}

void PavrikController::_initialize() {
    if (!m_videoController)
        return;
    const QPointer<PavrikController> self(this);
    // The steps are chained through callbacks: looping off, then initialise if needed, then play.
    // Either object may be gone by the time a callback runs, so each step checks both again.
    m_videoController->setLooping(false, [self] {
        if (!self || !self->m_videoController)
            return;
        auto play = [self] {
            if (self && self->m_videoController)
                self->m_videoController->play();
        };
        if (!self->m_videoController->value().isInitialized)
            self->m_videoController->initialise(play);
        else
            play();
    });
}

void PavrikController::onPlayComplete() {
    if (!m_playCompleteArmed)
        return;
    // Disarmed before the callback runs. When the inline and the full-screen controls report the
    // same end, the first call runs the callback and the second returns above.
    m_playCompleteArmed = false;
    if (m_options.onPlayComplete)
        m_options.onPlayComplete();
}

void PavrikController::onBuyVideo() const {
    if (m_options.onBuyVideo)
        m_options.onBuyVideo();
}

// Without a video the call is dropped and done never runs; pause() and seekTo() do the same.
void PavrikController::play(ZlvPhoneVideoController::Done done) {
    if (m_videoController)
        m_videoController->play(std::move(done));
}

void PavrikController::pause(ZlvPhoneVideoController::Done done) {
    if (m_videoController)
        m_videoController->pause(std::move(done));
}

void PavrikController::seekTo(Time position, ZlvPhoneVideoController::Done done) {
    if (m_videoController)
        m_videoController->seekTo(position, std::move(done));
}

bool PavrikController::isPlaying() const {
    return m_videoController && m_videoController->value().isPlaying;
}

void PavrikController::toggleFullScreen() {
    m_isFullScreen = !m_isFullScreen;
    notifyListeners();
}

// Notifies even if the flag was already false, so listeners must bear a repeated call.
void PavrikController::exitFullScreen() {
    m_isFullScreen = false;
    notifyListeners();
}
