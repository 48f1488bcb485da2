/*
 * Keeps one process-wide flag that the calls set and read; nothing reaches the system.
 */
#include "platform/services/zlvwakelock.h"

namespace {
bool g_enabled = false;
} // namespace

void ZlvWakeLock::enable() {
    g_enabled = true;
}

void ZlvWakeLock::disable() {
    g_enabled = false;
}

bool ZlvWakeLock::enabled() {
    return g_enabled;
}

void ZlvWakeLock::resetForTesting() {
    g_enabled = false;
}
