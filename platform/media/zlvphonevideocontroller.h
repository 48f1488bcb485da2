#pragma once

#include "platform/core/zlvchangenotifier.h"
#include "platform/media/zlvphonevideovalue.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The phone platforms' video player for one network address, as the phone player code uses it.
// UI thread only. Listeners (addListener / changed()) hear of every change of value().
//
// Operations return at once; `done` runs later on the UI event loop once the operation has been
// handed to the player (never inside the call, never after the controller is gone). After
// dispose() every operation is ignored and its `done` never runs. The operations keep the value's
// rules (ranges, restart after the end) here; implementations only drive their player.
class ZlvPhoneVideoController : public ZlvChangeNotifier {
    Q_OBJECT
public:
    using Done = std::function<void()>;
    using Factory = std::function<std::unique_ptr<ZlvPhoneVideoController>(const QString &address)>;

    explicit ZlvPhoneVideoController(QString address, QObject *parent = nullptr);
    ~ZlvPhoneVideoController() override;

    // A controller for `address`: the libVLC one, or what a test installed.
    [[nodiscard]] static std::unique_ptr<ZlvPhoneVideoController> create(const QString &address);
    static void setFactoryForTesting(Factory factory);
    static void resetForTesting();

    [[nodiscard]] const QString &address() const { return m_address; }
    [[nodiscard]] const ZlvPhoneVideoValue &value() const { return m_value; }
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

    // Learns duration and size; a failure sets the value's error description. `done` runs either
    // way; callers during an initialisation wait for the same one.
    void initialise(Done done = {});
    // Playing a video that has reached its end starts it again.
    void play(Done done = {});
    void pause(Done done = {});
    // Clamped to the range from zero to the duration.
    void seekTo(ZlvPhoneVideoValue::Time position, Done done = {});
    // Clamped to 0 (silent) … 1 (full).
    void setVolume(double volume, Done done = {});
    // Ignored unless above zero.
    void setPlaybackSpeed(double speed, Done done = {});
    void setLooping(bool looping, Done done = {});
    // A view showing the video, owned by `parent`.
    [[nodiscard]] virtual QWidget *createVideoView(QWidget *parent) = 0;
    void removeListener(const QMetaObject::Connection &connection);
    // Stops playback and lets go of the player. Safe to call more than once.
    void dispose();

protected:
    // Notifies the listeners when the value differs.
    void setValue(const ZlvPhoneVideoValue &value);
    // Runs `done` on the event loop unless this controller is gone or disposed by then.
    void complete(Done done);
    // The implementation's side of the operations, called only while not disposed.
    virtual void startInitialising() = 0;
    // Called by the implementation when its initialisation has ended, well or not.
    void finishInitialising();
    [[nodiscard]] bool isInitialising() const { return !m_waiting.isEmpty(); }
    virtual void applyPlay() = 0;
    virtual void applyPause() = 0;
    virtual void applySeek(ZlvPhoneVideoValue::Time position) = 0;
    virtual void applyVolume(double volume) = 0;
    virtual void applyPlaybackSpeed(double speed) = 0;
    virtual void disposePlayer() = 0;
    // Every operation as it is called ("seekTo 1000000", in microseconds), for fakes that keep a log.
    virtual void noteCall(const QString &) {}

private:
    const QString m_address;
    ZlvPhoneVideoValue m_value;
    bool m_disposed = false;
    // The callers of the initialisation under way; empty when none is.
    QList<Done> m_waiting;
};
