#pragma once

// The screen wake lock of phone platforms. The desktop has none: this stand-in records the state
// it was asked for.
class ZlvWakeLock final {
public:
    static void enable();
    static void disable();
    [[nodiscard]] static bool enabled();
    static void resetForTesting();
};
