#pragma once

#include <QList>

enum class ZlvSystemOverlay { top, bottom };
enum class ZlvDeviceOrientation { portraitUp, landscapeLeft, portraitDown, landscapeRight };

// The system overlays (status and navigation bars) and the allowed screen orientations of phone
// platforms. The desktop has neither: this stand-in records what it was asked for.
class ZlvSystemChrome final {
public:
    ZlvSystemChrome() = delete;

    // An empty list hides every overlay. Both are shown at start.
    static void setEnabledSystemUIOverlays(const QList<ZlvSystemOverlay> &overlays);
    [[nodiscard]] static QList<ZlvSystemOverlay> enabledSystemUIOverlays();
    // An empty list lets the system choose (every orientation), as at start.
    static void setPreferredOrientations(const QList<ZlvDeviceOrientation> &orientations);
    [[nodiscard]] static QList<ZlvDeviceOrientation> preferredOrientations();

    static void resetForTesting();
};
