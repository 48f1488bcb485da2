#pragma once

// What ZlvWindowManager tells its listeners about the program's window.
enum class ZlvWindowEvent {
    maximize,
    unmaximize,
    minimize,
    restore, // back from minimised
    enterFullScreen,
    leaveFullScreen,
    resize,
    move,
    focus,
    blur,
    close,
};
