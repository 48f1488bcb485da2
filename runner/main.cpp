// The native runner: the Qt application, the engine with its native services and plug-ins, then the
// program's entry.
#include "platform/plugin/zlvengine.h"
#include "platform/plugin/zlvprogramentry.h"
#include "runner/core/zlvrunnerservices.h"
#include "runner/core/zlvrunnerstartup.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    ZlvEngine engine;
    ZlvRunnerOptions options;
    options.pluginFolder = ZlvRunnerStartup::defaultPluginFolder();
    options.services = ZlvRunnerServices::installers();
    ZlvRunnerStartup::start(engine, options);
    const int result = zelvotvdesktop_orvex_main(&engine);
    engine.shutdown();
    return result;
}
