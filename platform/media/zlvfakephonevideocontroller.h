#pragma once

#include "platform/media/zlvphonevideocontroller.h"

#include <QStringList>

// A scripted phone video controller for tests, with a manual clock: nothing moves until the test
// calls advance(). UI thread only.
//
// The script says what initialise() finds (duration, size, or a failure) and whether it finishes
// by itself on the next turn of the event loop or waits for finishInitialisation(). Every
// operation is written to calls() ("initialise", "play", "seekTo 1000000", "setVolume 0.5", ...;
// times in microseconds).
class ZlvFakePhoneVideoController final : public ZlvPhoneVideoController {
    Q_OBJECT
public:
    explicit ZlvFakePhoneVideoController(const QString &address, QObject *parent = nullptr);
    ~ZlvFakePhoneVideoController() override;

    // The script, set before initialise().
    void setScriptedDuration(ZlvPhoneVideoValue::Time duration) { m_scriptedDuration = duration; }
    void setScriptedSize(QSize size) { m_scriptedSize = size; }
    void setScriptedFailure(const QString &description) { m_scriptedFailure = description; }
    void setManualInitialisation(bool manual) { m_manualInitialisation = manual; }
    // Ends a manual initialisation as scripted and runs the waiting completions.
    void finishInitialisation();

    // The clock, exact to the microsecond: while playing (and initialised), the position moves by
    // `time` times the speed. At the end the video stops there, or starts again from zero while
    // looping.
    void advance(ZlvPhoneVideoValue::Time time);
    [[nodiscard]] ZlvPhoneVideoValue::Time elapsed() const { return m_elapsed; }
    // Puts the position anywhere, past the duration too, as a player may report it.
    void setPosition(ZlvPhoneVideoValue::Time position);
    // Moments the script plays out at once.
    void setBuffering(bool buffering);
    void setBuffered(const QList<ZlvPhoneVideoValue::Range> &ranges);
    void failPlayback(const QString &description);

    [[nodiscard]] const QStringList &calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    [[nodiscard]] QWidget *createVideoView(QWidget *parent) override;

protected:
    void startInitialising() override;
    void applyPlay() override;
    void applyPause() override;
    void applySeek(ZlvPhoneVideoValue::Time) override {}
    void applyVolume(double) override {}
    void applyPlaybackSpeed(double) override {}
    void disposePlayer() override;
    void noteCall(const QString &call) override { m_calls.append(call); }

private:
    ZlvPhoneVideoValue::Time m_scriptedDuration = std::chrono::seconds(10);
    QSize m_scriptedSize{1280, 720};
    QString m_scriptedFailure;
    bool m_manualInitialisation = false;
    ZlvPhoneVideoValue::Time m_elapsed{0};
    QStringList m_calls;
};
