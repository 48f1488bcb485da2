/*
 * Holds the rules common to phone video players and leaves the actual playing to the apply hooks
 * of a subclass. An operation is noted first, then dropped if the controller is disposed or its
 * argument is unusable; otherwise the hook runs, the shared value is updated where needed and the
 * completion is queued. Callers of initialise wait in one list until the subclass calls
 * finishInitialising. A dropped operation never runs its completion.
 */
#include "platform/media/zlvphonevideocontroller.h"

#include "platform/media/zlvvlcphonevideocontroller.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Empty until a test sets it, and create then builds the VLC controller. Being local to the
// function, it is constructed at first use.
ZlvPhoneVideoController::Factory &testFactory() {
    static ZlvPhoneVideoController::Factory factory;
    return factory;
}

} // namespace

ZlvPhoneVideoController::ZlvPhoneVideoController(QString address, QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_address(std::move(address)) {}

ZlvPhoneVideoController::~ZlvPhoneVideoController() = default;

std::unique_ptr<ZlvPhoneVideoController> ZlvPhoneVideoController::create(const QString &address) {
    if (testFactory())
        return testFactory()(address);
    return std::make_unique<ZlvVlcPhoneVideoController>(address);
}

void ZlvPhoneVideoController::setFactoryForTesting(Factory factory) {
    testFactory() = std::move(factory);
}

void ZlvPhoneVideoController::resetForTesting() {
    testFactory() = nullptr;
}

void ZlvPhoneVideoController::initialise(Done done) {
    noteCall(u"initialise"_s);
    if (m_disposed)
        return;
    // The outcome is already known, so only the completion is queued. A failed initialisation is
    // not started again.
    if (m_value.isInitialized || m_value.hasError()) {
        complete(std::move(done));
        return;
    }
    // Read before the append, so that only the first of several callers starts the work and the
    // others just join the list. An empty completion is appended too; complete skips it later.
    const bool underWay = isInitialising();
    m_waiting.append(std::move(done));
    if (underWay)
        return;
    startInitialising();
}

void ZlvPhoneVideoController::finishInitialising() {
    // The list is emptied before the completions are queued, so each one is handed on once.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto &done : waiting)
        complete(done);
}

void ZlvPhoneVideoController::play(Done done) {
    noteCall(u"play"_s);
    if (m_disposed)
        return;
    // Playing at the end starts over: a 10 s video standing at 10 s goes to 0. With a duration of
    // zero the end is unknown and the position stays.
    if (m_value.duration > ZlvPhoneVideoValue::Time::zero() && m_value.position >= m_value.duration) {
        auto v = m_value;
        v.position = ZlvPhoneVideoValue::Time::zero();
        setValue(v);
    }
    applyPlay();
    complete(std::move(done));
}

void ZlvPhoneVideoController::pause(Done done) {
    noteCall(u"pause"_s);
    if (m_disposed)
        return;
    applyPause();
    complete(std::move(done));
}

void ZlvPhoneVideoController::seekTo(ZlvPhoneVideoValue::Time position, Done done) {
    noteCall(u"seekTo "_s + QString::number(position.count()));
    if (m_disposed)
        return;
    using Time = ZlvPhoneVideoValue::Time;
    auto v = m_value;
    // With a duration of 10 s, 12 s becomes 10 s and -1 s becomes 0; without a duration each seek
    // goes to 0. The inner maximum keeps the upper bound from falling below the lower one, which
    // clamp requires.
    v.position = std::clamp(position, Time::zero(), std::max(v.duration, Time::zero()));
    applySeek(v.position);
    setValue(v);
    complete(std::move(done));
}

void ZlvPhoneVideoController::setVolume(double volume, Done done) {
    noteCall(u"setVolume "_s + QString::number(volume));
    // NaN has to be stopped here: clamp would let it through, and as it never equals itself
    // setValue would notify each time.
    if (m_disposed || !std::isfinite(volume))
        return;
    auto v = m_value;
    v.volume = std::clamp(volume, 0.0, 1.0);
    applyVolume(v.volume);
    setValue(v);
    complete(std::move(done));
}

void ZlvPhoneVideoController::setPlaybackSpeed(double speed, Done done) {
    noteCall(u"setPlaybackSpeed "_s + QString::number(speed));
    // Written as a negation so that NaN is refused along with zero and negative speeds.
    if (m_disposed || !(speed > 0.0) || !std::isfinite(speed))
        return;
    auto v = m_value;
    v.playbackSpeed = speed;
    applyPlaybackSpeed(speed);
    setValue(v);
    complete(std::move(done));
}

void ZlvPhoneVideoController::setLooping(bool looping, Done done) {
    noteCall(looping ? u"setLooping true"_s : u"setLooping false"_s);
    if (m_disposed)
        return;
    auto v = m_value;
    v.isLooping = looping;
    setValue(v);
    complete(std::move(done));
}

void ZlvPhoneVideoController::removeListener(const QMetaObject::Connection &connection) {
    disconnect(connection);
}

void ZlvPhoneVideoController::dispose() {
    if (m_disposed)
        return;
    noteCall(u"dispose"_s);
    // Set before disposePlayer runs, so that a listener called from there finds the operations
    // already closed. Initialisation callers still waiting are dropped without being completed.
    m_disposed = true;
    m_waiting.clear();
    disposePlayer();
}

void ZlvPhoneVideoController::setValue(const ZlvPhoneVideoValue &value) {
    // Setting an equal value is silent, so callers can hand over an unchanged copy.
    if (value == m_value)
        return;
    m_value = value;
    notifyListeners();
}

void ZlvPhoneVideoController::complete(Done done) {
    if (!done)
        return;
    // Queued, so a completion runs on a later turn of the event loop and never inside the call
    // that took it. The flag is tested again at that moment because dispose may have come in
    // between; if the controller is destroyed first, Qt drops the call.
    QMetaObject::invokeMethod(
        this,
        [this, done = std::move(done)] {
            if (!m_disposed)
                done();
        },
        Qt::QueuedConnection);
}
