/*
 * Loads the libraries listed in the plugin table into an engine and checks their answers, their
 * exported symbols and their unloading at shutdown. A call is encoded with the standard codec,
 * sent through the engine's messenger and, if an envelope comes back, decoded; an empty reply
 * means that nobody implements the method. The parameterised tests run once for each table entry,
 * each with an engine of its own. A second fixture loads a test build of the handler, whose
 * version check can be replaced and whose destruction can be observed through hooks that are only
 * usable while the library is loaded.
 */
#include "platform/channels/zlvstandardmethodcodec.h"
#include "platform/plugin/zlvengine.h"
#include "runner/core/zlvpluginloader.h"
#include "runner/core/zlvplugintable.h"
#include "tests/support/zlvplugintestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// A module is listed by its library's name.
static void PrintTo(const ZlvPluginTableEntry &module, std::ostream *out) {
    *out << module.library;
}

namespace {
// The five modules as the runner finds them: in bin/plugins.
QString moduleFolder() {
    // Resolved from the executable's folder, so the working directory of the test run does not
    // matter.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins"));
}

QString modulePath(const ZlvPluginTableEntry &module) {
    return QDir(moduleFolder()).filePath(ZlvPluginTable::fileName(module));
}

const ZlvStandardMethodCodec &codec() {
    return ZlvStandardMethodCodec::instance();
}

// The raw reply to a message; nothing when no reply came.
std::optional<QByteArray> send(ZlvEngine &engine, const QString &channel, const QByteArray &message) {
    // The callback writes into these locals by reference, so the messenger has to answer before
    // send() returns. An unset optional means no answer at all, while an empty array is an answer
    // without an envelope.
    std::optional<QByteArray> reply;
    int replies = 0;
    engine.messenger().send(channel, message, [&](const QByteArray &r) {
        ++replies;
        reply = r;
    });
    // No reply is accepted here and left for the caller to check; a second one would silently
    // overwrite the first.
    EXPECT_LE(replies, 1);
    return reply;
}

std::optional<QByteArray> call(ZlvEngine &engine, const QString &channel, const QString &method,
                               const ZlvCodecValue &arguments = {}) {
    return send(engine, channel, codec().encodeMethodCall(ZlvMethodCall{method, arguments}));
}

// Runs nm, which must be on the PATH, and keeps the last field of each output line. A defined
// symbol is printed as address, type and name, an undefined one without the address, so the name
// is last in both.
QStringList symbols(const QStringList &nmArguments, const QString &path) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), nmArguments + QStringList{path});
    EXPECT_TRUE(nm.waitForFinished(60000));
    EXPECT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QStringList names;
    const QStringList lines =
        QString::fromLocal8Bit(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const auto &line : lines)
        names.append(line.split(u' ', Qt::SkipEmptyParts).last());
    return names;
}

class ZlvOrvexPluginModule : public ::testing::TestWithParam<ZlvPluginTableEntry> {};
} // namespace

TEST_P(ZlvOrvexPluginModule, AnswersGetPlatformVersionOnItsChannel) {
    const ZlvPluginTableEntry module = GetParam();
    ZlvEngine engine;
    ASSERT_TRUE(ZlvPluginLoader::load(engine, moduleFolder(), module));
    const QString channel = ZlvPluginTestSupport::channelOf(module);

    // No value, a string, a map holding a list of doubles, and a mixed list: the answer must not
    // depend on the arguments, nor may decoding any of them fail the call.
    const std::vector<ZlvCodecValue> arguments = {
        ZlvCodecValue(),
        ZlvCodecValue("ignored"),
        ZlvCodecValue(ZlvCodecMap{{ZlvCodecValue("a"), ZlvCodecValue(std::vector<double>{1, 2})}}),
        ZlvCodecValue(ZlvCodecList{ZlvCodecValue(std::int64_t{1}), ZlvCodecValue(true)}),
    };
    for (const auto &args : arguments) {
        const auto reply = call(engine, channel, QStringLiteral("getPlatformVersion"), args);
        ASSERT_TRUE(reply.has_value());
        const ZlvMethodResponse response = codec().decodeEnvelope(*reply);
        ASSERT_TRUE(response.isSuccess());
        // No Windows version here, so no mark follows.
        EXPECT_EQ(response.value, ZlvCodecValue("Windows "));
    }
}

TEST_P(ZlvOrvexPluginModule, EveryOtherMethodIsNotImplemented) {
    const ZlvPluginTableEntry module = GetParam();
    ZlvEngine engine;
    ASSERT_TRUE(ZlvPluginLoader::load(engine, moduleFolder(), module));
    const QString channel = ZlvPluginTestSupport::channelOf(module);
    // Near misses of the one known name: other capitals, a space before or after, the last letter
    // missing, and no name. They show that names are compared exactly, without trimming or case
    // folding.
    for (const QString &method : {QStringLiteral("GetPlatformVersion"), QStringLiteral("getPlatformVersion "),
                                  QStringLiteral("getplatformversion"), QStringLiteral(" getPlatformVersion"),
                                  QStringLiteral("getPlatformVersio"), QString()}) {
        const auto reply = call(engine, channel, method, ZlvCodecValue(std::int32_t{1}));
        ASSERT_TRUE(reply.has_value());
        EXPECT_TRUE(reply->isEmpty()) << method.toStdString();
    }
    // Not a method call at all: the empty reply too.
    const auto garbage = send(engine, channel,
                              QByteArrayLiteral("\x07\x05"
                                                "ab"));
    ASSERT_TRUE(garbage.has_value());
    EXPECT_TRUE(garbage->isEmpty());
}

TEST_P(ZlvOrvexPluginModule, NothingAnswersOnAnotherModulesChannel) {
    const ZlvPluginTableEntry module = GetParam();
    ZlvEngine engine;
    ASSERT_TRUE(ZlvPluginLoader::load(engine, moduleFolder(), module));
    for (const auto &other : ZlvPluginTable::entries()) {
        const QString channel = ZlvPluginTestSupport::channelOf(other);
        // Only this module is loaded into the engine, so the remaining channels have no handler,
        // and a reply with content would mean that it registered on a channel that is not its own.
        if (channel == ZlvPluginTestSupport::channelOf(module))
            continue;
        const auto reply = call(engine, channel, QStringLiteral("getPlatformVersion"));
        ASSERT_TRUE(reply.has_value());
        EXPECT_TRUE(reply->isEmpty()) << channel.toStdString();
    }
}

TEST_P(ZlvOrvexPluginModule, IsUnloadedOnlyAfterShutdown) {
    const ZlvPluginTableEntry module = GetParam();
    const QString path = modulePath(module);
    ZlvEngine engine;
    ASSERT_TRUE(ZlvPluginLoader::load(engine, moduleFolder(), module));
    EXPECT_TRUE(ZlvPluginTestSupport::isLoaded(path));
    // The engine object still exists when the library is gone, so it is shutdown() that unloads it
    // and not the destructor. A call made afterwards must get the empty reply instead of reaching
    // code that is no longer mapped.
    engine.shutdown();
    EXPECT_FALSE(ZlvPluginTestSupport::isLoaded(path));
    const auto reply =
        call(engine, ZlvPluginTestSupport::channelOf(module), QStringLiteral("getPlatformVersion"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->isEmpty());
}

TEST_P(ZlvOrvexPluginModule, ExportsOnlyItsRegistrationFunctionAndRunsNothingAtLoad) {
    const ZlvPluginTableEntry module = GetParam();
    const QString path = modulePath(module);
    // -D reads the dynamic symbol table and --defined-only leaves out imports, so the result is
    // what the library offers to others. The second run below reads the full symbol table instead,
    // because static initialisers are local symbols and do not show up in the dynamic one.
    EXPECT_EQ(symbols({QStringLiteral("-D"), QStringLiteral("--defined-only")}, path),
              QStringList{QString::fromLatin1(module.registerFunction)});
    // C++ static initialisers are named _GLOBAL__sub_I_<unit>; the sanitisers' own start-up
    // functions (_sub_I_00099_...) are the instrumentation, not code of the module.
    for (const auto &name : symbols({}, path))
        EXPECT_FALSE(name.startsWith(u"_GLOBAL__sub_I_")) << name.toStdString();
}

// Names each run after its channel without the common prefix of 10 characters, so "zlv_orvex_test"
// would give "test". The cut goes by length alone, so every channel in the table has to begin with
// that prefix.
INSTANTIATE_TEST_SUITE_P(AllFive, ZlvOrvexPluginModule, ::testing::ValuesIn(ZlvPluginTable::entries()),
                         [](const auto &info) {
                             const std::string name =
                                 ZlvPluginTestSupport::channelOf(info.param).toStdString();
                             return name.substr(std::string("zlv_orvex_").size());
                         });

namespace {
// The test build of the handler, with its version test injected.
class ZlvOrvexTestPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ZlvPluginLoader::load(m_engine, ZlvPluginTestSupport::testPluginFolder(),
                                          ZlvPluginTestSupport::kTestPlugin));
        m_setVersionTest = ZlvPluginTestSupport::setVersionTest();
        m_setDestroyHook = ZlvPluginTestSupport::setDestroyHook();
        ASSERT_TRUE(m_setVersionTest && m_setDestroyHook);
    }

    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp failed, so the setters may still be null. After
        // a shutdown the library is unloaded and its setters must not be called any more.
        if (m_setVersionTest && !m_engine.isShutDown()) {
            m_setVersionTest(nullptr);
            m_setDestroyHook(nullptr, nullptr);
        }
    }

    QString platformVersion() {
        const auto reply =
            call(m_engine, QStringLiteral("zlv_orvex_test"), QStringLiteral("getPlatformVersion"));
        EXPECT_TRUE(reply.has_value());
        const ZlvMethodResponse response = codec().decodeEnvelope(reply.value_or(QByteArray()));
        EXPECT_TRUE(response.isSuccess());
        const auto *text = response.value.get<QString>();
        // An answer that is not text gives a marker that equals no expected answer, so the
        // comparison fails visibly instead of a null pointer being read.
        return text ? *text : QStringLiteral("<no text>");
    }

    // Destroyed with the fixture, after TearDown, so the plugin is still there when its hooks are
    // cleared.
    ZlvEngine m_engine;
    // decltype does not evaluate the call; it only borrows the setter's pointer type.
    decltype(ZlvPluginTestSupport::setVersionTest()) m_setVersionTest = nullptr;
    decltype(ZlvPluginTestSupport::setDestroyHook()) m_setDestroyHook = nullptr;
};

// The pretended operating system, and the questions asked of it.
int g_major = 0;
int g_minor = 0;
std::vector<std::tuple<int, int, int>> g_asked;

// Tells whether the pretended system is at least major.minor. With 6.3 pretended, 10.0 gives 0,
// since 6 is neither above nor equal to 10, and 6.2 gives 1, since the majors match and 3 >= 2.
// The service pack is recorded but does not affect the answer. The state is global because the
// hook is a plain function without a context argument.
int pretendedVersionTest(int major, int minor, int servicePackMajor) {
    g_asked.emplace_back(major, minor, servicePackMajor);
    return (g_major > major || (g_major == major && g_minor >= minor)) ? 1 : 0;
}
} // namespace

TEST_F(ZlvOrvexTestPlugin, TheFourVersionAnswers) {
    struct Case {
        int major;
        int minor;
        const char *answer;
        std::vector<std::tuple<int, int, int>> asked;
    };
    // The last column fixes the order of the questions, newest version first, and that they stop
    // at the first yes: 10.0 asks once, while 6.1 is refused twice before it matches. 6.0 and 5.1
    // are refused all three times and get the bare prefix with its trailing space.
    const std::vector<Case> cases = {
        {10, 0, "Windows 10+", {{10, 0, 0}}},
        {6, 3, "Windows 8", {{10, 0, 0}, {6, 2, 0}}},
        {6, 2, "Windows 8", {{10, 0, 0}, {6, 2, 0}}},
        {6, 1, "Windows 7", {{10, 0, 0}, {6, 2, 0}, {6, 1, 0}}},
        {6, 0, "Windows ", {{10, 0, 0}, {6, 2, 0}, {6, 1, 0}}},
        {5, 1, "Windows ", {{10, 0, 0}, {6, 2, 0}, {6, 1, 0}}},
    };
    m_setVersionTest(&pretendedVersionTest);
    for (const auto &c : cases) {
        g_major = c.major;
        g_minor = c.minor;
        // The record grows with each question, so it has to be emptied before the next case.
        g_asked.clear();
        EXPECT_EQ(platformVersion(), QString::fromLatin1(c.answer)) << c.major << "." << c.minor;
        EXPECT_EQ(g_asked, c.asked) << c.major << "." << c.minor;
    }
    m_setVersionTest(nullptr);
    EXPECT_EQ(platformVersion(), QStringLiteral("Windows "));
}

TEST_F(ZlvOrvexTestPlugin, ThePluginIsDestroyedAtShutdownBeforeItsLibraryIsUnloaded) {
    // The hook keeps this local's address. The shutdown below happens while it is in scope, and
    // TearDown then leaves the hooks alone.
    ZlvPluginTestSupport::DestroyRecord record;
    m_setDestroyHook(&ZlvPluginTestSupport::recordDestroy, &record);
    EXPECT_EQ(platformVersion(), QStringLiteral("Windows "));
    EXPECT_EQ(record.destroyed, 0);
    m_engine.shutdown();
    EXPECT_EQ(record.destroyed, 1);
    // The plugin's destructor is code inside the library, so the library has to be mapped while it
    // runs and may go only afterwards.
    EXPECT_TRUE(record.libraryLoadedThen);
    EXPECT_FALSE(ZlvPluginTestSupport::isLoaded(ZlvPluginTestSupport::testPluginPath()));
}
