#pragma once

#include "platform/core/zlvplatform.h"

#include <optional>

// The target platform of the view theme: the platform the program runs on (or pretends to run on,
// through ZlvPlatform's override). Tests may set it apart, as a phone whose theme reports a desktop
// platform, to reach views that pick their look by it.
class ZlvThemePlatform final {
public:
    [[nodiscard]] static ZlvPlatformKind targetPlatform();
    [[nodiscard]] static bool isDesktop();

    static void setOverrideForTesting(std::optional<ZlvPlatformKind> kind);
};
