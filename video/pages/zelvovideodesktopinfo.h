#pragma once

// The desktop window state the detail page lays out by; the playback controller changes it in place.
struct ZelvoVideoDesktopInfo {
    bool isMaximized = false;
};
