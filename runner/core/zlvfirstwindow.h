#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The size and place the runner gives the program's window at a first start (the program itself
// sets none): the preferred size where the screen's available area allows it, else as much of it
// as that area takes with the window's frame, and centred there. A small screen or a large display
// scale never opens the window past the screen's edges.
class ZlvFirstWindow final {
public:
    static constexpr QSize kPreferredSize{1280, 800};

    // The window's geometry (without its frame) on a screen area of `available`, for a frame of
    // `frame` around it.
    [[nodiscard]] static QRect geometryFor(const QRect &available, const QMargins &frame);

    // Sizes and places `window`, not yet shown, on its screen. Where the frame is known only once
    // the window shows (a window manager's title bar), the window is fitted again then.
    static void place(QWidget &window);
};
