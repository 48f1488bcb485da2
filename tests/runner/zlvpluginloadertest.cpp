/*
 * Loads real plug-in modules into an engine and checks, by calling them over their channels, which
 * ones were registered. The loader goes through a table of library and function names, skips an
 * entry it cannot use with a console line, and returns how many it registered. A channel nobody
 * registered answers "not implemented", which tells a skipped module from a working one. The
 * startup tests add the order around that: services first, then plug-ins, and at shutdown the
 * plug-ins go before their libraries.
 */
#include "runner/core/zlvpluginloader.h"
#include "platform/channels/zlvplatformmethodchannel.h"
#include "platform/plugin/zlvhostservices.h"
#include "runner/core/zlvrunnerservices.h"
#include "runner/core/zlvrunnerstartup.h"
#include "tests/support/zlvconsolecapture.h"
#include "tests/support/zlvplugintestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <optional>

namespace {
// The reply is taken from a local variable right after the call, so this relies on the channel
// answering before invokeMethod returns. An empty result means that no reply came at all.
std::optional<ZlvMethodResponse> platformVersion(ZlvEngine &engine, const QString &channel) {
    std::optional<ZlvMethodResponse> response;
    ZlvPlatformMethodChannel(&engine.messenger(), channel)
        .invokeMethod(QStringLiteral("getPlatformVersion"), {},
                      [&](const ZlvMethodResponse &r) { response = r; });
    return response;
}

// The value must match exactly, including the blank at its end.
bool answers(ZlvEngine &engine, const ZlvPluginTableEntry &entry) {
    const auto response = platformVersion(engine, ZlvPluginTestSupport::channelOf(entry));
    return response && response->isSuccess() && response->value == ZlvCodecValue("Windows ");
}

// A plug-in folder holding links to some of the built modules.
QString folderWith(QTemporaryDir &dir, const std::vector<ZlvPluginTableEntry> &entries) {
    for (const auto &entry : entries) {
        const QString name = ZlvPluginTable::fileName(entry);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a QString.
        EXPECT_TRUE(
            QFile::link(QDir(ZlvRunnerStartup::defaultPluginFolder()).filePath(name), dir.filePath(name)));
    }
    return dir.path();
}
} // namespace

TEST(ZlvPluginTable, ListsTheFiveModulesWithTheirFunctions) {
    const auto entries = ZlvPluginTable::entries();
    // Fixes the number and some of the positions; the tests below pick modules by index, such as
    // all[2] for the mine module.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(ZlvPluginTable::fileName(entries[0]), QStringLiteral("libzlv_orvex_routes_plugin.so"));
    EXPECT_STREQ(entries[3].registerFunction, "ZlvOrvexWidgetsectionPluginCApiRegisterWithRegistrar");
    EXPECT_EQ(ZlvPluginTestSupport::channelOf(entries[4]), QStringLiteral("zlv_orvex_network"));
}

TEST(ZlvPluginLoader, RegistersEveryModuleOfTheRunnersFolder) {
    EXPECT_EQ(ZlvRunnerStartup::defaultPluginFolder(),
              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins")));
    ZlvEngine engine;
    EXPECT_EQ(ZlvPluginLoader::loadAll(engine, ZlvRunnerStartup::defaultPluginFolder()), 5);
    EXPECT_EQ(engine.libraryCount(), 5u);
    for (const auto &entry : ZlvPluginTable::entries())
        EXPECT_TRUE(answers(engine, entry)) << entry.library;
}

TEST(ZlvPluginLoader, SkipsAMissingLibraryAndRegistersTheRest) {
    const auto all = ZlvPluginTable::entries();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Everything but the mine module.
    const QString folder = folderWith(dir, {all[0], all[1], all[3], all[4]});

    ZlvEngine engine;
    ZlvConsoleCapture console;
    // The missing module sits in the middle of the table, so a count of 4 shows that the loader
    // went on after it.
    EXPECT_EQ(ZlvPluginLoader::loadAll(engine, folder), 4);
    EXPECT_TRUE(console.contains(QDir(folder).filePath(QStringLiteral("libzlv_orvex_mine_plugin.so"))));
    for (const auto &entry : all) {
        if (QLatin1StringView(entry.library) == QLatin1StringView("zlv_orvex_mine_plugin")) {
            const auto response = platformVersion(engine, ZlvPluginTestSupport::channelOf(entry));
            // A reply is still expected: without a handler the channel answers "not implemented"
            // and does not stay silent.
            ASSERT_TRUE(response.has_value());
            EXPECT_TRUE(response->isNotImplemented());
        } else {
            EXPECT_TRUE(answers(engine, entry)) << entry.library;
        }
    }
}

TEST(ZlvPluginLoader, SkipsALibraryWithoutItsFunctionOrThatIsNoLibrary) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto all = ZlvPluginTable::entries();
    const QString folder = folderWith(dir, {all[0], all[2]});
    QFile junk(dir.filePath(QStringLiteral("libjunk_plugin.so")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a shared library");
    junk.close();

    // Three cases in one table: a real library asked for a function it does not have, a text file
    // under a library's name, and a good entry last that must still load.
    const ZlvPluginTableEntry table[] = {
        {"zlv_orvex_routes_plugin", "ZlvOrvexUtilsPluginCApiRegisterWithRegistrar"},
        {"junk_plugin", "JunkRegister"},
        all[2],
    };
    ZlvEngine engine;
    ZlvConsoleCapture console;
    EXPECT_EQ(ZlvPluginLoader::loadAll(engine, folder, table), 1);
    EXPECT_TRUE(
        console.contains(QStringLiteral("has no function ZlvOrvexUtilsPluginCApiRegisterWithRegistrar")));
    EXPECT_TRUE(console.contains(QStringLiteral("libjunk_plugin.so")));
    // The first library could be opened but is not kept, so only the good one counts.
    EXPECT_EQ(engine.libraryCount(), 1u);
    EXPECT_TRUE(answers(engine, all[2]));
    const auto routes = platformVersion(engine, ZlvPluginTestSupport::channelOf(all[0]));
    ASSERT_TRUE(routes.has_value());
    EXPECT_TRUE(routes->isNotImplemented());
}

TEST(ZlvRunnerStartup, RegistersTheServicesFirstThenThePlugins) {
    ZlvEngine engine;
    std::vector<QString> order;
    ZlvRunnerOptions options;
    options.pluginFolder = ZlvRunnerStartup::defaultPluginFolder();
    options.services = ZlvRunnerServices::installers();
    options.services.push_back([&](ZlvEngine &e) {
        // No library is loaded yet when a service is installed, so a plug-in can find the services
        // while it registers.
        EXPECT_EQ(e.libraryCount(), 0u);
        e.setService(QString::fromLatin1(ZlvEngine::kWindowManagerService), std::make_shared<int>(1));
        order.push_back(QStringLiteral("window manager"));
    });
    options.services.push_back([&](ZlvEngine &) { order.push_back(QStringLiteral("media")); });
    EXPECT_EQ(ZlvRunnerStartup::start(engine, options), 5);
    // Services are installed in the order of the list.
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("window manager"), QStringLiteral("media")}));
    EXPECT_NE(engine.service(QString::fromLatin1(ZlvEngine::kWindowManagerService)), nullptr);
}

TEST(ZlvRunnerStartup, AMissingFolderStartsWithNoPlugins) {
    ZlvEngine engine;
    ZlvConsoleCapture console;
    ZlvRunnerOptions options;
    options.pluginFolder = QStringLiteral("/nonexistent/plugins");
    EXPECT_EQ(ZlvRunnerStartup::start(engine, options), 0);
    // One line for each of the five modules in the table.
    EXPECT_EQ(console.lines().size(), 5);
}

TEST(ZlvRunnerServices, RegisterTheHostWindowAndTheMediaPlayerLayer) {
    ZlvEngine engine;
    for (const auto &install : ZlvRunnerServices::installers())
        install(engine);
    const auto window =
        engine.serviceAs<ZlvHostWindow>(QString::fromLatin1(ZlvEngine::kWindowManagerService));
    ASSERT_TRUE(window);
    ASSERT_NE(window->window, nullptr);
    EXPECT_TRUE(window->window->isWindow());
    // The host window exists as a top-level window but is not shown by installing the service.
    EXPECT_FALSE(window->window->isVisible());
    EXPECT_TRUE(engine.serviceAs<ZlvHostMediaPlayer>(QString::fromLatin1(ZlvEngine::kMediaPlayerService)));
    engine.shutdown();
}

TEST(ZlvPluginLoader, ThePluginsItRegistersAreDestroyedAtShutdownBeforeTheirLibrariesGo) {
    const QString folder = ZlvPluginTestSupport::testPluginFolder();
    const ZlvPluginTableEntry table[] = {ZlvPluginTestSupport::kTestPlugin};
    // Declared first: it outlives the engine whatever the test's outcome.
    ZlvPluginTestSupport::DestroyRecord record;
    ZlvEngine engine;
    // Lets the hook read the engine's library count at the moment the plug-in is destroyed.
    record.engine = &engine;
    ASSERT_EQ(ZlvPluginLoader::loadAll(engine, folder, table), 1);

    const QString path = ZlvPluginTestSupport::testPluginPath();
    const auto setDestroyHook = ZlvPluginTestSupport::setDestroyHook();
    ASSERT_NE(setDestroyHook, nullptr);
    setDestroyHook(&ZlvPluginTestSupport::recordDestroy, &record);

    const auto response = platformVersion(engine, QStringLiteral("zlv_orvex_test"));
    ASSERT_TRUE(response && response->isSuccess());
    EXPECT_EQ(record.destroyed, 0);
    engine.shutdown();
    EXPECT_EQ(record.destroyed, 1);
    // The library was still loaded when its plug-in was destroyed. The other order would run the
    // destructor from code already unmapped.
    EXPECT_EQ(record.librariesThen, 1);
    EXPECT_EQ(engine.libraryCount(), 0u);
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is still in memory, so null
    // proves that it was really unloaded and not just dropped from the count.
    void *after = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(after, nullptr);
    // A handle obtained this way adds a reference, which has to be given back.
    if (after)
        dlclose(after);
}
