/*
 * Layers two overrides: the theme's own wins, then the one in ZlvPlatform, then the native
 * platform. Clearing one leaves the other in force, so a test that set both must clear both.
 */
#include "platform/core/zlvthemeplatform.h"

namespace {
std::optional<ZlvPlatformKind> g_themeOverride;
} // namespace

ZlvPlatformKind ZlvThemePlatform::targetPlatform() {
    return g_themeOverride.value_or(ZlvPlatform::current());
}

bool ZlvThemePlatform::isDesktop() {
    const ZlvPlatformKind kind = targetPlatform();
    return kind == ZlvPlatformKind::windows || kind == ZlvPlatformKind::linux ||
           kind == ZlvPlatformKind::macos;
}

void ZlvThemePlatform::setOverrideForTesting(std::optional<ZlvPlatformKind> kind) {
    g_themeOverride = kind;
}
