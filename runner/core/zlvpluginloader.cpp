/*
 * Opens the plug-in libraries of a table one after another and gives each the engine's registrar
 * for its name. An entry that fails is logged and passed over, so it does not stop those after it.
 */
#include "runner/core/zlvpluginloader.h"

#include "platform/plugin/zlvpluginapi.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

int ZlvPluginLoader::loadAll(ZlvEngine &engine, const QString &folder,
                             std::span<const ZlvPluginTableEntry> table) {
    int registered = 0;
    for (const auto &entry : table) {
        if (load(engine, folder, entry))
            ++registered;
    }
    return registered;
}

bool ZlvPluginLoader::load(ZlvEngine &engine, const QString &folder, const ZlvPluginTableEntry &entry) {
    const QString path = QDir(folder).filePath(ZlvPluginTable::fileName(entry));
    if (!QFileInfo::exists(path)) {
        qWarning().noquote() << "Plug-in library not found, skipped:" << path;
        return false;
    }
    QString error;
    auto library = ZlvPluginLibrary::load(path, &error);
    if (!library) {
        qWarning().noquote() << "Plug-in library could not be loaded, skipped:" << path << error;
        return false;
    }
    // The compiler cannot check this cast: the exported function must have exactly the signature
    // of ZlvPluginRegisterFunction.
    const auto registerWithRegistrar =
        reinterpret_cast<ZlvPluginRegisterFunction>(library->resolve(entry.registerFunction));
    if (!registerWithRegistrar) {
        qWarning().noquote() << "Plug-in library" << path << "has no function" << entry.registerFunction
                             << "- skipped";
        return false;
    }
    // The engine keeps the library until the plug-ins it registers are destroyed.
    engine.adoptLibrary(std::move(library));
    // The engine owns the library before any of its registration code runs. The local handle has
    // been moved from and must not be used here; only the function pointer is still needed.
    registerWithRegistrar(engine.registrarManager().registrar(QString::fromLatin1(entry.library)));
    return true;
}
