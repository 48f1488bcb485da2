// The program's entry: the runner has made the Qt application and the engine, and calls this.
#include "app/utils/zlvprogramstartup.h"
#include "platform/plugin/zlvengine.h"
#include "platform/plugin/zlvhostservices.h"
#include "platform/plugin/zlvprogramentry.h"
#include "platform/ui/zlvwindowmanager.h"
#include "routes/zlvappmessenger.h"

#include <QApplication>
#include <QDebug>
#include <QPointer>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Only for a window the program has to make itself, when the runner brought none.
constexpr QSize kFallbackWindowSize(1280, 800);
} // namespace

extern "C" ZLV_PROGRAM_EXPORT int zelvotvdesktop_orvex_main(ZlvEngine *engine) {
    if (!qApp) {
        qWarning().noquote() << u"zelvotvdesktop_orvex_main: no application object"_s;
        return 1;
    }
    std::unique_ptr<QWidget> ownWindow;
    QWidget *window = nullptr;
    QStringList mediaOptions;
    if (engine) {
        if (const auto host =
                engine->serviceAs<ZlvHostWindow>(QString::fromLatin1(ZlvEngine::kWindowManagerService)))
            window = host->window;
        if (const auto media =
                engine->serviceAs<ZlvHostMediaPlayer>(QString::fromLatin1(ZlvEngine::kMediaPlayerService)))
            mediaOptions = media->vlcOptions;
    }
    if (!window)
        window = ZlvWindowManager::instance().window();
    if (!window) {
        ownWindow = std::make_unique<QWidget>();
        ownWindow->resize(kFallbackWindowSize);
        window = ownWindow.get();
    }
    ZLVProgramStartup::start(engine ? &engine->messenger() : nullptr, window, {}, mediaOptions);
    const int result = QApplication::exec();
    ownWindow.reset();
    ZLVAppMessenger::setMessenger(nullptr);
    return result;
}
