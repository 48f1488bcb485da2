// zelvotv-screenshots --out <folder> "<shot line>"
//
// Runs the program as the runner does (its native services and plug-ins, then the program's
// start-up) against a sample service of its own on a free loopback port, takes the one shot the
// line describes and exits. The program's own store is a test location, so the user's session is
// never touched. scripts/screenshots.sh runs it once per line of scripts/screens.d/*.txt.
#include "app/myapp.h"
#include "app/utils/zlvprogramstartup.h"
#include "platform/plugin/zlvengine.h"
#include "platform/plugin/zlvhostservices.h"
#include "platform/services/zlvkeyvaluestore.h"
#include "runner/core/zlvrunnerservices.h"
#include "runner/core/zlvrunnerstartup.h"
#include "sample-service/lib/zlvsampleservicescope.h"
#include "tools/screenshots/lib/zlvscreenshotdriver.h"

#include <QApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QWidget>

#include <cstdio>

namespace {
int usage(const QString &why) {
    std::fprintf(stderr,
                 "zelvotv-screenshots: %s\nusage: zelvotv-screenshots --out <folder> \"<shot line>\"\n",
                 qUtf8Printable(why));
    return 2;
}

// The session the shot starts with: the sample user's token, or none.
void storeSession(bool signedIn) {
    QEventLoop loop;
    auto done = [&loop](const ZlvStoreResult &) { loop.quit(); };
    auto &store = ZlvKeyValueStore::instance();
    if (signedIn)
        store.set(QStringLiteral("userinfo-token"), ZlvSampleService::validToken(), &loop, done);
    else
        store.remove(QStringLiteral("userinfo-token"), &loop, done);
    loop.exec();
}
} // namespace

int main(int argc, char **argv) {
    // The line is read before the application: its display scale applies to the whole process.
    QString folder;
    QString line;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QStringLiteral("--out") && i + 1 < argc)
            folder = QString::fromLocal8Bit(argv[++i]);
        else
            line = argument;
    }
    if (folder.isEmpty() || line.isEmpty())
        return usage(QStringLiteral("an output folder and one shot line are needed"));
    QString error;
    const std::optional<ZlvScreenShot> shot = ZlvScreenShot::parse(line, &error);
    if (!shot)
        return usage(error.isEmpty() ? QStringLiteral("the line holds no shot") : error);
    if (shot->scale > 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(shot->scale));

    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    ZlvSampleServiceScope service;
    if (!service.isListening())
        return usage(QStringLiteral("the sample service could not listen"));
    storeSession(shot->signedIn);

    ZlvEngine engine;
    ZlvRunnerOptions options;
    options.pluginFolder = ZlvRunnerStartup::defaultPluginFolder();
    options.services = ZlvRunnerServices::installers();
    ZlvRunnerStartup::start(engine, options);
    const auto host = engine.serviceAs<ZlvHostWindow>(QString::fromLatin1(ZlvEngine::kWindowManagerService));
    const auto media =
        engine.serviceAs<ZlvHostMediaPlayer>(QString::fromLatin1(ZlvEngine::kMediaPlayerService));
    if (!host || !host->window)
        return usage(QStringLiteral("the runner brought no window"));
    if (!shot->firstWindow)
        host->window->resize(shot->size);

    int result = 1;
    ZlvScreenShotDriver driver(*shot, folder, [&result](int code) {
        result = code;
        QApplication::exit(code);
    });
    QWidget *window = host->window;
    ZLVProgramStartup::start(
        &engine.messenger(), window, [&driver, window](MyApp *frame) { driver.start(frame, window); },
        media ? media->vlcOptions : QStringList());
    QApplication::exec();
    engine.shutdown();
    return result;
}
