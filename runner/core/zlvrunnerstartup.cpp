/*
 * Prepares the engine by running the service installers first and loading the plug-ins after them,
 * so services are already set when a plug-in registers.
 */
#include "runner/core/zlvrunnerstartup.h"

#include "runner/core/zlvpluginloader.h"

#include <QCoreApplication>
#include <QDir>

QString ZlvRunnerStartup::defaultPluginFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins"));
}

int ZlvRunnerStartup::start(ZlvEngine &engine, const ZlvRunnerOptions &options) {
    for (const auto &install : options.services) {
        // Calling an empty std::function would throw, so empty installers are passed over.
        if (install)
            install(engine);
    }
    return ZlvPluginLoader::loadAll(engine, options.pluginFolder, options.plugins);
}
