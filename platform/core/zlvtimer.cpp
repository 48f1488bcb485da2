/*
 * Runs a single-shot callback either on a QTimer or, in tests, on a shared manual clock. Starting
 * under the manual clock puts the timer in a pending list, and advancing the clock fires due
 * timers by due time, then by start order. Cancelling takes a timer off both, and the destructor
 * relies on this to leave no dangling pointer in the list.
 */
#include "platform/core/zlvtimer.h"

#include <QList>

#include <algorithm>

namespace {

struct ManualClock {
    bool on = false;
    ZlvTimer::Duration now{0};
    quint64 sequence = 0;
    QList<ZlvTimer *> pending;
};

ManualClock &manualClock() {
    static ManualClock c;
    return c;
}

} // namespace

ZlvTimer::ZlvTimer(QObject *parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ZlvTimer::fire);
}

ZlvTimer::~ZlvTimer() {
    cancel();
}

void ZlvTimer::start(Duration interval, std::function<void()> fired) {
    // Ends the earlier run first, so a restarted timer is never pending twice.
    cancel();
    m_fired = std::move(fired);
    ManualClock &c = manualClock();
    if (c.on) {
        m_manual = true;
        m_due = c.now + std::max(interval, Duration::zero());
        m_sequence = ++c.sequence;
        c.pending.append(this);
        return;
    }
    m_timer.start(interval);
}

void ZlvTimer::cancel() {
    m_timer.stop();
    if (m_manual) {
        manualClock().pending.removeAll(this);
        m_manual = false;
    }
}

bool ZlvTimer::isActive() const {
    return m_manual || m_timer.isActive();
}

void ZlvTimer::fire() {
    m_manual = false;
    // The callback may start this timer again or delete its owner.
    const auto fired = std::exchange(m_fired, {});
    if (fired)
        fired();
}

void ZlvTimer::setManualClockForTesting(bool manual) {
    ManualClock &c = manualClock();
    // Switching the clock in either direction drops the pending timers without firing them.
    for (ZlvTimer *timer : std::exchange(c.pending, {}))
        timer->m_manual = false;
    c.on = manual;
    c.now = Duration::zero();
}

bool ZlvTimer::manualClockForTesting() {
    return manualClock().on;
}

void ZlvTimer::advanceForTesting(Duration time) {
    ManualClock &c = manualClock();
    const Duration target = c.now + std::max(time, Duration::zero());
    // The earliest timer is looked up afresh each round because a callback may start or cancel
    // others. Advancing from 0 to 100, a timer that restarts itself with 30 fires at 30, 60 and
    // 90.
    for (;;) {
        const auto next =
            std::min_element(c.pending.cbegin(), c.pending.cend(), [](ZlvTimer *a, ZlvTimer *b) {
                return a->m_due != b->m_due ? a->m_due < b->m_due : a->m_sequence < b->m_sequence;
            });
        if (next == c.pending.cend() || (*next)->m_due > target)
            break;
        ZlvTimer *timer = *next;
        c.pending.removeAll(timer);
        // The clock stands at the due time during the callback, so an interval started there
        // counts from that moment and not from the target.
        c.now = timer->m_due;
        timer->fire();
    }
    c.now = target;
}
