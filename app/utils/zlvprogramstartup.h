#pragma once

#include <QStringList>
#include <functional>

class MyApp;
class QWidget;
class ZlvBinaryMessenger;

// The start-up order of the program, apart from running the event loop: the app channels on
// the engine's messenger, the media engine, the wait for the window manager (the only wait),
// every named route (video, main, mine), the session, then the frame inside `window`.
class ZLVProgramStartup final {
public:
    ZLVProgramStartup() = delete;

    // Returns at once; `shown` receives the frame once it is built (on a later event-loop turn).
    // `mediaOptions` are the host's libVLC settings.
    static void start(ZlvBinaryMessenger *messenger, QWidget *window, std::function<void(MyApp *)> shown = {},
                      const QStringList &mediaOptions = {});
};
