#pragma once

#include "platform/plugin/zlvengine.h"
#include "plugins/testing/zlvorvextestplugin.h"
#include "runner/core/zlvplugintable.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <dlfcn.h>

// What the plug-in tests share: the channel of a module, and the test plug-in as the test
// programs reach it (its library in bin/testplugins, its extra exports looked up in the loaded
// library, a record of its plug-in's destruction).
class ZlvPluginTestSupport final {
public:
    // zlv_orvex_<package>_plugin answers on zlv_orvex_<package>.
    [[nodiscard]] static QString channelOf(const ZlvPluginTableEntry &entry) {
        QString name = QString::fromLatin1(entry.library);
        name.chop(QStringLiteral("_plugin").size());
        return name;
    }

    // The test plug-in, for ZlvPluginLoader.
    static constexpr ZlvPluginTableEntry kTestPlugin{"zlv_orvex_test_plugin",
                                                     "ZlvOrvexTestPluginCApiRegisterWithRegistrar"};

    // What the destroy hook saw when the plug-in went.
    struct DestroyRecord {
        int destroyed = 0;
        // The test plug-in's library was still loaded.
        bool libraryLoadedThen = false;
        // The libraries `engine` still held; -1 without an engine.
        int librariesThen = -1;
        const ZlvEngine *engine = nullptr;
    };

    [[nodiscard]] static QString testPluginFolder() {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("testplugins"));
    }
    [[nodiscard]] static QString testPluginPath() {
        return QDir(testPluginFolder()).filePath(ZlvPluginTable::fileName(kTestPlugin));
    }

    // Whether the library at `path` is loaded in this process (never loads it).
    [[nodiscard]] static bool isLoaded(const QString &path) {
        void *handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }

    // The test plug-in's setters; null when its library is not loaded.
    [[nodiscard]] static decltype(&ZlvOrvexTestPluginSetVersionTest) setVersionTest() {
        return reinterpret_cast<decltype(&ZlvOrvexTestPluginSetVersionTest)>(
            resolve("ZlvOrvexTestPluginSetVersionTest"));
    }
    [[nodiscard]] static decltype(&ZlvOrvexTestPluginSetDestroyHook) setDestroyHook() {
        return reinterpret_cast<decltype(&ZlvOrvexTestPluginSetDestroyHook)>(
            resolve("ZlvOrvexTestPluginSetDestroyHook"));
    }

    // The destroy hook: `userData` is a DestroyRecord.
    static void recordDestroy(void *userData) {
        auto *record = static_cast<DestroyRecord *>(userData);
        ++record->destroyed;
        record->libraryLoadedThen = isLoaded(testPluginPath());
        if (record->engine)
            record->librariesThen = static_cast<int>(record->engine->libraryCount());
    }

private:
    static void *resolve(const char *symbol) {
        void *handle = dlopen(testPluginPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
        if (!handle)
            return nullptr;
        void *address = dlsym(handle, symbol);
        dlclose(handle);
        return address;
    }
};
