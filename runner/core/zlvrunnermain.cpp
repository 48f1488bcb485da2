/*
 * Brackets the program's entry with engine start-up and shutdown; the engine is a local, so its
 * pointer is valid for the program only during this call.
 */
#include "runner/core/zlvrunnermain.h"

#include "platform/plugin/zlvengine.h"
#include "platform/plugin/zlvprogramentry.h"
#include "runner/core/zlvrunnerservices.h"
#include "runner/core/zlvrunnerstartup.h"

int ZlvRunnerMain::run() {
    ZlvEngine engine;
    ZlvRunnerOptions options;
    options.pluginFolder = ZlvRunnerStartup::defaultPluginFolder();
    options.services = ZlvRunnerServices::installers();
    // The returned count is ignored, so the program runs even when plug-ins were skipped.
    ZlvRunnerStartup::start(engine, options);
    const int result = zelvotvdesktop_orvex_main(&engine);
    engine.shutdown();
    return result;
}
