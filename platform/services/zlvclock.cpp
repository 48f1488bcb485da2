/*
 * Answers the time from one process-wide override when set, otherwise from the system clock;
 * today() builds on now().
 */
#include "platform/services/zlvclock.h"

namespace {
std::optional<QDateTime> g_now;
} // namespace

QDateTime ZlvClock::now() {
    return g_now.value_or(QDateTime::currentDateTime());
}

QDate ZlvClock::today() {
    return now().toLocalTime().date();
}

void ZlvClock::setNowForTesting(std::optional<QDateTime> now) {
    g_now = std::move(now);
}
