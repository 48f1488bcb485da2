#pragma once

#include <QString>
#include <optional>

// The operating system the program runs on. Phone branches of the program are reached in tests
// through the override; nothing else sets it.
enum class ZlvPlatformKind { windows, linux, macos, android, ios, fuchsia };

class ZlvPlatform final {
public:
    [[nodiscard]] static ZlvPlatformKind current();
    [[nodiscard]] static bool isWindows() { return current() == ZlvPlatformKind::windows; }
    [[nodiscard]] static bool isLinux() { return current() == ZlvPlatformKind::linux; }
    [[nodiscard]] static bool isMacOS() { return current() == ZlvPlatformKind::macos; }
    [[nodiscard]] static bool isAndroid() { return current() == ZlvPlatformKind::android; }
    [[nodiscard]] static bool isIOS() { return current() == ZlvPlatformKind::ios; }
    [[nodiscard]] static bool isFuchsia() { return current() == ZlvPlatformKind::fuchsia; }
    // Windows, Linux or macOS.
    [[nodiscard]] static bool isDesktop();
    // "windows", "linux", "macos", "android", "ios" or "fuchsia".
    [[nodiscard]] static QString operatingSystem();

    // Test-only: pretend to run on another platform; std::nullopt restores the real one.
    static void setOverrideForTesting(std::optional<ZlvPlatformKind> kind);
};
