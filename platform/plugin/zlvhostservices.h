#pragma once

#include <QStringList>

class QWidget;

// What the runner hands the program through the engine's services. Plain data only: the program
// library keeps its own copy of the platform layer, so no platform object crosses the boundary.

// ZlvEngine::kWindowManagerService: the host's top-level window, which the program's window
// manager drives (maximise, restore, window events). The runner owns it.
struct ZlvHostWindow {
    QWidget *window = nullptr;
};

// ZlvEngine::kMediaPlayerService: the media player layer's host settings, passed to the program's
// libVLC instance when it initialises.
struct ZlvHostMediaPlayer {
    QStringList vlcOptions;
};
