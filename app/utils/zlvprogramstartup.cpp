#include "app/utils/zlvprogramstartup.h"

#include "app/myapp.h"
#include "app/utils/zlvmainroutes.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvtls.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/ui/zlvwindowmanager.h"
#include "routes/zlvappmessenger.h"

#include <QPointer>
#include <QVBoxLayout>

void ZLVProgramStartup::start(ZlvBinaryMessenger *messenger, QWidget *window,
                              std::function<void(MyApp *)> shown, const QStringList &mediaOptions) {
    // 1. The binding: the app channels talk over the engine's messenger before the first frame,
    //    and every client trusts the configured certificate before the first request.
    ZLVAppMessenger::setMessenger(messenger);
    ZlvTls::installTrustedCa();
    // 2. The media engine, synchronously, so players can be created later.
    ZlvVlcEngine::initialise(mediaOptions);
    // 3. Wait for the window manager. The window is the host's: no size, title or position here.
    auto &windowManager = ZlvWindowManager::instance();
    windowManager.setWindow(window);
    if (!window->layout()) {
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    QPointer<QWidget> guarded(window);
    windowManager.ensureInitialized(
        [guarded, shown = std::move(shown)] {
            if (!guarded)
                return;
            // 4. Every named route before the first frame: video, then main, then mine.
            ZLVMainRoutes::instancePluginRoutes();
            // 5. The session starts loading the stored token (and then its queries) without waiting.
            (void)ZLVUserInfoViewModel::shareInstance();
            // 6. The frame.
            auto *frame = new MyApp(guarded);
            guarded->layout()->addWidget(frame);
            frame->show();
            if (shown)
                shown(frame);
        },
        window);
    window->show();
}
