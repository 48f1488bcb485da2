#pragma once

// The operating-system version test of the plug-in modules.
class ZlvWindowsVersion final {
public:
    // True when the running Windows is at least major.minor with at least the given service pack.
    // Elsewhere there is no Windows version, so it is false.
    [[nodiscard]] static bool isAtLeast(int major, int minor, int servicePackMajor);
};
