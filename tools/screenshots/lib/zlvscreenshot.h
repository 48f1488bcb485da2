#pragma once

#include "platform/core/zlvjson.h"
#include <QSize>
#include <QString>

#include <optional>

// One picture to take: a line of a shot list (see scripts/screens.d/README.md).
//
//   <name> <width>x<height>|first [<action>=<value>] [args=<JSON>] [end] [signed-in] [maximized]
//          [scale=<factor>] [screen=<width>x<height>]
//
// The action is what the user does before the picture: "tab=<title>" clicks a home tab,
// "click=<tab>/<text>" clicks a home tab and then what shows that text on it (a card's title; in
// double quotes when it holds blanks), "route=<name>" opens a named page inside the home screen's
// right pane, "window-route=<name>" opens one over the whole window, "post=<message>" posts a
// message-centre message. "args=" gives the route arguments or the message body as JSON (blanks
// allowed inside it); "end" scrolls the page's list to its end; "signed-in" starts with the sample
// user's session; "maximized" maximises the window by the player's full-screen button once the
// page has settled. "first" in place of the window size keeps the window the runner gives at a
// first start; "scale=" runs the shot at that display scale (QT_SCALE_FACTOR) and "screen=" names
// the screen, in device pixels, that scripts/screenshots.sh runs it on.
struct ZlvScreenShot {
    enum class Action { none, tab, click, route, windowRoute, post };

    QString name;
    QSize size;
    // The window as the runner places it at a first start, not resized.
    bool firstWindow = false;
    // The display scale of the shot; 0 leaves the environment's.
    double scale = 0;
    // The screen the shot wants, in device pixels; empty for the script's own.
    QSize screen;
    Action action = Action::none;
    QString target;
    ZlvJson arguments = ZlvJson::object();
    bool scrollToEnd = false;
    bool signedIn = false;
    // Maximises the window through the window manager once the action has run.
    bool maximized = false;

    // A shot, or nothing with `error` set. Blank lines and "#" comments are no shots and no error.
    [[nodiscard]] static std::optional<ZlvScreenShot> parse(const QString &line, QString *error);
};
