#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// The longest gap between two turns of the event loop, seen by a zero-interval timer, counted
// from start() on. The hook, when given, hears every gap as it ends.
class ZlvBenchStallWatch final {
public:
    using Hook = std::function<void(double gapMs)>;

    explicit ZlvBenchStallWatch(Hook onTurn = {});
    ZlvBenchStallWatch(const ZlvBenchStallWatch &) = delete;
    ZlvBenchStallWatch &operator=(const ZlvBenchStallWatch &) = delete;

    void start();
    [[nodiscard]] double longestMs() const { return double(m_longest) / 1e6; }

private:
    Hook m_onTurn;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
