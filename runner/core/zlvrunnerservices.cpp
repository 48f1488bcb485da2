#include "runner/core/zlvrunnerservices.h"

#include "platform/plugin/zlvengine.h"
#include "platform/plugin/zlvhostservices.h"
#include "runner/core/zlvfirstwindow.h"
#include "runner/core/zlvsounddevice.h"

#include <QWidget>

namespace {
void installWindowManager(ZlvEngine &engine) {
    // The host owns the top-level window; the program sets no size, title or position on it, so
    // the runner gives it the size and place a first start should have on this screen.
    auto window = std::make_shared<QWidget>();
    ZlvFirstWindow::place(*window);
    auto host =
        std::shared_ptr<ZlvHostWindow>(new ZlvHostWindow{window.get()}, [window](ZlvHostWindow *h) mutable {
            delete h;
            window.reset();
        });
    engine.setService(QString::fromLatin1(ZlvEngine::kWindowManagerService), host);
}

void installMediaPlayer(ZlvEngine &engine) {
    auto player = std::make_shared<ZlvHostMediaPlayer>();
    // The audio output is chosen here, once: with a device libVLC picks it, without one it plays silently.
    player->vlcOptions = ZlvSoundDevice::vlcOptions();
    engine.setService(QString::fromLatin1(ZlvEngine::kMediaPlayerService), player);
}
} // namespace

std::vector<ZlvServiceInstaller> ZlvRunnerServices::installers() {
    return {installWindowManager, installMediaPlayer};
}
