/*
 * Plays a video that exists only as a value: each step copies the current value, changes it and
 * hands it to setValue, which tells the listeners if it differs. The base class checks and records
 * the operations and calls the apply hooks here. Initialisation ends through finishInitialisation,
 * either from a queued timer or by the test's own call, and from then on advance moves the
 * position.
 */
#include "platform/media/zlvfakephonevideocontroller.h"

#include "platform/media/zlvvlcsurface.h"

#include <QTimer>

#include <cmath>

ZlvFakePhoneVideoController::ZlvFakePhoneVideoController(const QString &address, QObject *parent)
    : ZlvPhoneVideoController(address, parent) {}

ZlvFakePhoneVideoController::~ZlvFakePhoneVideoController() {
    // Called here because the base destructor could no longer reach this class's disposePlayer.
    dispose();
}

void ZlvFakePhoneVideoController::startInitialising() {
    if (!m_manualInitialisation)
        QTimer::singleShot(0, this, [this] { finishInitialisation(); });
}

void ZlvFakePhoneVideoController::finishInitialisation() {
    // Makes a second call, or one after dispose, do nothing.
    if (!isInitialising() || isDisposed())
        return;
    auto v = value();
    if (m_scriptedFailure.isEmpty()) {
        v.isInitialized = true;
        v.duration = m_scriptedDuration;
        v.size = m_scriptedSize;
    } else {
        v.errorDescription = m_scriptedFailure;
    }
    // The result is set before the waiting callers are completed, so they find the final duration
    // or error.
    setValue(v);
    finishInitialising();
}

void ZlvFakePhoneVideoController::advance(ZlvPhoneVideoValue::Time time) {
    using Time = ZlvPhoneVideoValue::Time;
    if (isDisposed() || time <= Time::zero())
        return;
    // Counted before the playing test, so elapsed() also grows while the video is paused or not
    // yet initialised.
    m_elapsed += time;
    auto v = value();
    if (!v.isPlaying || !v.isInitialized || v.hasError())
        return;
    Time position = v.position + Time(std::llround(static_cast<double>(time.count()) * v.playbackSpeed));
    // From 9 s of a 10 s video, 3 s at speed 1 give 12 s: looping continues at 2 s, otherwise it
    // stops at 10 s. The test for a positive duration also keeps the remainder from dividing by
    // zero.
    if (v.duration > Time::zero() && position >= v.duration) {
        if (v.isLooping) {
            position %= v.duration;
        } else {
            position = v.duration;
            v.isPlaying = false;
        }
    }
    v.position = position;
    setValue(v);
}

void ZlvFakePhoneVideoController::setPosition(ZlvPhoneVideoValue::Time position) {
    auto v = value();
    v.position = position;
    setValue(v);
}

void ZlvFakePhoneVideoController::setBuffering(bool buffering) {
    auto v = value();
    v.isBuffering = buffering;
    setValue(v);
}

void ZlvFakePhoneVideoController::setBuffered(const QList<ZlvPhoneVideoValue::Range> &ranges) {
    auto v = value();
    v.buffered = ranges;
    setValue(v);
}

void ZlvFakePhoneVideoController::failPlayback(const QString &description) {
    auto v = value();
    v.errorDescription = description;
    v.isPlaying = false;
    v.isBuffering = false;
    setValue(v);
}

void ZlvFakePhoneVideoController::applyPlay() {
    auto v = value();
    v.isPlaying = true;
    setValue(v);
}

void ZlvFakePhoneVideoController::applyPause() {
    auto v = value();
    v.isPlaying = false;
    setValue(v);
}

QWidget *ZlvFakePhoneVideoController::createVideoView(QWidget *parent) {
    return new ZlvVlcSurface(nullptr, parent);
}

void ZlvFakePhoneVideoController::disposePlayer() {
    // The hook is used instead of pause(), which returns early once the controller is disposed.
    // Listeners still hear of the stop if the video was playing.
    applyPause();
}
