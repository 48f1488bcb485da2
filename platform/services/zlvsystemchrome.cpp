/*
 * Keeps the last requested overlays and orientations in one process-wide record. A setter replaces
 * the whole list, and nothing is passed on to a platform.
 */
#include "platform/services/zlvsystemchrome.h"

namespace {

struct Chrome {
    QList<ZlvSystemOverlay> overlays{ZlvSystemOverlay::top, ZlvSystemOverlay::bottom};
    QList<ZlvDeviceOrientation> orientations;
};

// Built at first use, so a call made during static initialisation finds it ready.
Chrome &chrome() {
    static Chrome c;
    return c;
}

} // namespace

void ZlvSystemChrome::setEnabledSystemUIOverlays(const QList<ZlvSystemOverlay> &overlays) {
    chrome().overlays = overlays;
}

QList<ZlvSystemOverlay> ZlvSystemChrome::enabledSystemUIOverlays() {
    return chrome().overlays;
}

void ZlvSystemChrome::setPreferredOrientations(const QList<ZlvDeviceOrientation> &orientations) {
    chrome().orientations = orientations;
}

QList<ZlvDeviceOrientation> ZlvSystemChrome::preferredOrientations() {
    return chrome().orientations;
}

void ZlvSystemChrome::resetForTesting() {
    // A fresh Chrome brings back the member defaults: both overlays, no orientations.
    chrome() = Chrome{};
}
