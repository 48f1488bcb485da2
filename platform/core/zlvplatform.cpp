/*
 * Takes the override as the platform when one is set, else the kind fixed at compile time, and
 * answers the other queries from that one result.
 */
#include "platform/core/zlvplatform.h"

namespace {
std::optional<ZlvPlatformKind> g_override;

// Yields desktop kinds only, and whatever is neither Windows nor Apple counts as linux; the phone
// kinds therefore appear through the override alone.
constexpr ZlvPlatformKind nativeKind() {
#if defined(Q_OS_WIN) || defined(_WIN32)
    return ZlvPlatformKind::windows;
#elif defined(__APPLE__)
    return ZlvPlatformKind::macos;
#else
    return ZlvPlatformKind::linux;
#endif
}
} // namespace

ZlvPlatformKind ZlvPlatform::current() {
    return g_override.value_or(nativeKind());
}

bool ZlvPlatform::isDesktop() {
    const auto kind = current();
    return kind == ZlvPlatformKind::windows || kind == ZlvPlatformKind::linux ||
           kind == ZlvPlatformKind::macos;
}

QString ZlvPlatform::operatingSystem() {
    switch (current()) {
    case ZlvPlatformKind::windows:
        return QStringLiteral("windows");
    case ZlvPlatformKind::linux:
        return QStringLiteral("linux");
    case ZlvPlatformKind::macos:
        return QStringLiteral("macos");
    case ZlvPlatformKind::android:
        return QStringLiteral("android");
    case ZlvPlatformKind::ios:
        return QStringLiteral("ios");
    case ZlvPlatformKind::fuchsia:
        return QStringLiteral("fuchsia");
    }
    // Reached only by a value outside the enumeration, since the switch covers each kind.
    return QStringLiteral("linux");
}

void ZlvPlatform::setOverrideForTesting(std::optional<ZlvPlatformKind> kind) {
    g_override = kind;
}
