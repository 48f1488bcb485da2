#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// A one-shot timer on the UI event loop. Starting it again replaces what was pending. Tests can
// move every timer of the process to a manual clock that only goes forward through
// advanceForTesting, so that a 3 s timer is checked at 2.999 s and at 3 s without waiting.
class ZlvTimer final : public QObject {
    Q_OBJECT
public:
    using Duration = std::chrono::milliseconds;

    explicit ZlvTimer(QObject *parent = nullptr);
    ~ZlvTimer() override;

    void start(Duration interval, std::function<void()> fired);
    void cancel();
    [[nodiscard]] bool isActive() const;

    // Test-only. Timers started while the manual clock is on wait for it; switching it off drops
    // whatever is still pending on it.
    static void setManualClockForTesting(bool manual);
    [[nodiscard]] static bool manualClockForTesting();
    // Fires, in order of their due times (then of their start), every timer due within `time`,
    // including timers those callbacks start.
    static void advanceForTesting(Duration time);

private:
    void fire();

    QTimer m_timer;
    std::function<void()> m_fired;
    // On the manual clock: when it fires and in which order of starting.
    bool m_manual = false;
    Duration m_due{0};
    quint64 m_sequence = 0;
};
