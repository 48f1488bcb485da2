/*
 * A zero-interval timer fires once per turn of the event loop, and the time since its previous
 * firing is the gap.
 */
#include "bench/zlvbenchstallwatch.h"

#include <algorithm>

ZlvBenchStallWatch::ZlvBenchStallWatch(Hook onTurn)
    : m_onTurn(std::move(onTurn)) {
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // Taken before the hook runs, so the hook's own time falls into the next gap.
        const qint64 now = m_clock.nsecsElapsed();
        if (m_onTurn)
            m_onTurn(double(now - m_last) / 1e6);
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    });
}

void ZlvBenchStallWatch::start() {
    m_longest = 0;
    m_clock.start();
    m_last = 0;
    m_timer.start();
}
