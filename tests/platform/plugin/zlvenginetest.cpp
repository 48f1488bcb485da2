/*
 * Drives a ZlvEngine from two sides and checks that both agree: plug-ins come in through registrar
 * and messenger handles, while the program uses the engine's own messenger. Requests sent on one
 * side are answered on the other, mostly within the sending call, so expectations can follow at
 * once. Shutdown is the common thread, since the tests watch what is destroyed, released or
 * dropped, and in which order. Two records make that visible: a process-wide list of destroyed
 * objects and counters passed as C user data.
 */
#include "platform/plugin/zlvengine.h"
#include "platform/channels/zlveventchannel.h"
#include "platform/channels/zlvplatformmethodchannel.h"
#include "platform/plugin/zlvpluginregistrar.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// Plug-in objects report their destruction here, in order.
std::vector<QString> &destroyed() {
    // The list outlives each test, so a test that compares its contents has to clear it first.
    static std::vector<QString> names;
    return names;
}

class NamedPlugin final : public ZlvPlugin {
public:
    explicit NamedPlugin(QString name)
        : m_name(std::move(name)) {}
    // The name is logged at destruction, so the order of the entries is the order in which the
    // plug-ins died.
    ~NamedPlugin() override { destroyed().push_back(m_name); }

private:
    QString m_name;
};

// Registers a plug-in the way a plug-in library does: through the C handle only.
void registerEcho(ZlvRegistrarRef handle, const QString &name) {
    // This wrapper is a local and goes away on return. The handler and the plug-in set up through
    // it stay with the engine, which is what the callers check.
    ZlvPluginRegistrar registrar(handle);
    const ZlvPlatformMethodChannel channel(registrar.messenger(), name);
    // The name is captured by value because the handler runs long after this function has
    // returned. Channel "second" called with "ping" answers "second:ping".
    channel.setMethodCallHandler([name](const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result) {
        result->success(ZlvCodecValue(name + u':' + call.method));
    });
    registrar.addPlugin(std::make_unique<NamedPlugin>(name));
}

// Returns the response only if it arrives before invokeMethod returns; otherwise the result is
// empty. The callback writes to a local by reference, so this must not be used with a handler that
// answers later.
std::optional<ZlvMethodResponse> invoke(ZlvEngine &engine, const QString &channel, const QString &method) {
    std::optional<ZlvMethodResponse> response;
    ZlvPlatformMethodChannel(&engine.messenger(), channel)
        .invokeMethod(method, {}, [&](const ZlvMethodResponse &r) { response = r; });
    return response;
}

// Keeps two outcomes apart: no value means the reply callback never ran, while an empty byte array
// means it ran with nothing in it. As in invoke, the callback must not run after the return.
std::optional<QByteArray> sendRaw(ZlvEngine &engine, const QString &channel, const QByteArray &message) {
    std::optional<QByteArray> reply;
    engine.messenger().send(channel, message, [&](const QByteArray &r) { reply = r; });
    return reply;
}

// Handed over as a raw user data pointer, so it has to stay alive until countingRelease has run
// for it.
struct ReleaseCounter {
    int released = 0;
    int calls = 0;
    std::vector<ZlvResponseRef> responses;
};

// Never answers by itself. It stores the response handle, which lets a test choose when, how often
// or whether to reply.
void countingCallback(ZlvMessengerRef, const char *, const uint8_t *, size_t, ZlvResponseRef response,
                      void *userData) {
    auto *counter = static_cast<ReleaseCounter *>(userData);
    ++counter->calls;
    counter->responses.push_back(response);
}

void countingRelease(void *userData) {
    ++static_cast<ReleaseCounter *>(userData)->released;
}
} // namespace

TEST(ZlvEngine, PluginsAnswerOnTheProgramMessengerAndDieNewestFirst) {
    destroyed().clear();
    ZlvEngine engine;
    registerEcho(engine.registrarManager().registrar(QStringLiteral("a")), QStringLiteral("first"));
    registerEcho(engine.registrarManager().registrar(QStringLiteral("b")), QStringLiteral("second"));
    registerEcho(engine.registrarManager().registrar(QStringLiteral("c")), QStringLiteral("third"));

    const auto response = invoke(engine, QStringLiteral("second"), QStringLiteral("ping"));
    ASSERT_TRUE(response && response->isSuccess());
    EXPECT_EQ(response->value, ZlvCodecValue("second:ping"));
    EXPECT_TRUE(destroyed().empty());

    // Shutting down explicitly keeps the engine object alive, so the channel can still be tried
    // afterwards.
    engine.shutdown();
    EXPECT_EQ(destroyed(), (std::vector<QString>{QStringLiteral("third"), QStringLiteral("second"),
                                                 QStringLiteral("first")}));
    // Their handlers are gone with them.
    const auto after = invoke(engine, QStringLiteral("second"), QStringLiteral("ping"));
    // A response still arrives without a handler, and it says "not implemented" instead of leaving
    // the caller waiting.
    ASSERT_TRUE(after.has_value());
    EXPECT_TRUE(after->isNotImplemented());
}

TEST(ZlvEngine, DestructionShutsDown) {
    destroyed().clear();
    {
        // The inner scope makes the destructor run before the expectation, with no call to
        // shutdown.
        ZlvEngine engine;
        registerEcho(engine.registrarManager().registrar(QStringLiteral("a")), QStringLiteral("only"));
    }
    EXPECT_EQ(destroyed(), std::vector<QString>{QStringLiteral("only")});
}

TEST(ZlvEngine, OneRegistrarPerPluginName) {
    ZlvEngine engine;
    auto &manager = engine.registrarManager();
    EXPECT_EQ(manager.registrar(QStringLiteral("a")), manager.registrar(QStringLiteral("a")));
    EXPECT_NE(manager.registrar(QStringLiteral("a")), manager.registrar(QStringLiteral("b")));
    EXPECT_EQ(ZlvRegistrarGetMessenger(manager.registrar(QStringLiteral("a"))), manager.messenger());
}

TEST(ZlvEngine, HandlerUserDataIsReleasedWhenReplacedRemovedOrShutDown) {
    ZlvEngine engine;
    ZlvMessengerRef messenger = engine.registrarManager().messenger();
    ReleaseCounter first;
    ReleaseCounter second;
    ReleaseCounter third;
    ZlvMessengerSetHandler(messenger, "c", &countingCallback, &first, &countingRelease);
    // Same channel name, so this replaces the first handler and must release its user data exactly
    // once, leaving the second untouched.
    ZlvMessengerSetHandler(messenger, "c", &countingCallback, &second, &countingRelease);
    EXPECT_EQ(first.released, 1);
    EXPECT_EQ(second.released, 0);
    // A null callback removes the handler. The user data released here is that of the handler
    // being removed, not the null passed in.
    ZlvMessengerSetHandler(messenger, "c", nullptr, nullptr, nullptr);
    EXPECT_EQ(second.released, 1);
    EXPECT_EQ(sendRaw(engine, QStringLiteral("c"), QByteArrayLiteral("x")), QByteArray());

    ZlvMessengerSetHandler(messenger, "d", &countingCallback, &third, &countingRelease);
    engine.shutdown();
    EXPECT_EQ(third.released, 1);
    // After shutdown plug-ins cannot install anything, and what they hand over is released at once.
    ReleaseCounter late;
    ZlvMessengerSetHandler(messenger, "e", &countingCallback, &late, &countingRelease);
    EXPECT_EQ(late.released, 1);
    // The one message sent to "c" went out after its handler was removed, so no callback may have
    // run.
    EXPECT_EQ(first.calls + second.calls + third.calls + late.calls, 0);
}

TEST(ZlvEngine, AHandlerReplacedFromTheEngineSideIsNotRemovedAtShutdown) {
    ZlvEngine engine;
    ReleaseCounter counter;
    ZlvMessengerSetHandler(engine.registrarManager().messenger(), "c", &countingCallback, &counter,
                           &countingRelease);
    // Takes over channel "c" past the plug-in messenger, which must still notice and release the
    // plug-in's user data.
    engine.nativeMessenger().setMessageHandler(
        QStringLiteral("c"),
        [](const QByteArray &, const ZlvBinaryReply &reply) { reply(QByteArrayLiteral("native")); });
    EXPECT_EQ(counter.released, 1);
    // Only the manager is shut down. Its cleanup must skip "c", whose current handler is no longer
    // the one the plug-in installed.
    engine.registrarManager().shutdown();
    EXPECT_EQ(sendRaw(engine, QStringLiteral("c"), {}), QByteArrayLiteral("native"));
}

TEST(ZlvEngine, PluginResponsesMayComeLaterOnceAndUnansweredOnesAreDroppedAtShutdown) {
    ZlvEngine engine;
    ZlvMessengerRef messenger = engine.registrarManager().messenger();
    ReleaseCounter counter;
    ZlvMessengerSetHandler(messenger, "c", &countingCallback, &counter, &countingRelease);

    std::vector<QByteArray> replies;
    engine.messenger().send(QStringLiteral("c"), QByteArrayLiteral("1"),
                            [&](const QByteArray &r) { replies.push_back(r); });
    engine.messenger().send(QStringLiteral("c"), QByteArrayLiteral("2"),
                            [&](const QByteArray &r) { replies.push_back(r); });
    // Both handles are indexed below, so the test stops here if either message failed to arrive.
    ASSERT_EQ(counter.responses.size(), 2u);
    EXPECT_TRUE(replies.empty());

    const uint8_t answer[] = {'o', 'k'};
    ZlvMessengerSendResponse(messenger, counter.responses[0], answer, sizeof answer);
    // A second answer on a used handle is ignored. Had it counted, there would be another reply,
    // "o", as only one byte is passed.
    ZlvMessengerSendResponse(messenger, counter.responses[0], answer, 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], QByteArrayLiteral("ok"));

    // Shutdown comes before the counter leaves scope, because the release callback writes into it.
    engine.shutdown();
    // The second message was never answered: its reply is dropped, and a late answer does nothing.
    ZlvMessengerSendResponse(messenger, counter.responses[1], answer, sizeof answer);
    EXPECT_EQ(replies.size(), 1u);
}

TEST(ZlvEngine, PluginsSendToTheProgramSide) {
    ZlvEngine engine;
    QByteArray received;
    engine.messenger().setMessageHandler(QStringLiteral("app"),
                                         [&](const QByteArray &message, const ZlvBinaryReply &reply) {
                                             received = message;
                                             reply(QByteArrayLiteral("thanks"));
                                         });
    ZlvPluginRegistrar registrar(engine.registrarManager().registrar(QStringLiteral("p")));
    std::optional<QByteArray> reply;
    registrar.messenger()->send(QStringLiteral("app"), QByteArrayLiteral("hello"),
                                [&](const QByteArray &r) { reply = r; });
    EXPECT_EQ(received, QByteArrayLiteral("hello"));
    EXPECT_EQ(reply, QByteArrayLiteral("thanks"));
    // Nobody listening is the empty reply.
    reply.reset();
    registrar.messenger()->send(QStringLiteral("nobody"), QByteArrayLiteral("x"),
                                [&](const QByteArray &r) { reply = r; });
    EXPECT_EQ(reply, QByteArray());
}

namespace {
// Passes the event sink out to a variable owned by the test, which can then emit events itself.
// The slot is a raw pointer and must outlive this handler.
class KeepingStream final : public ZlvStreamHandler {
public:
    explicit KeepingStream(std::unique_ptr<ZlvEventSink> *slot)
        : m_slot(slot) {}
    std::optional<ZlvStreamError> onListen(const ZlvCodecValue &,
                                           std::unique_ptr<ZlvEventSink> events) override {
        *m_slot = std::move(events);
        // An empty optional means that listening started without an error.
        return std::nullopt;
    }
    std::optional<ZlvStreamError> onCancel(const ZlvCodecValue &) override { return std::nullopt; }

private:
    std::unique_ptr<ZlvEventSink> *m_slot;
};
} // namespace

TEST(ZlvEngine, PluginEventChannelsOutliveTheRegistration) {
    // Declared before the engine so that it is destroyed after it: the stream handler keeps a
    // pointer to this variable.
    std::unique_ptr<ZlvEventSink> sink;
    ZlvEngine engine;
    {
        // Both the registrar wrapper and the channel object end with this scope, before anyone
        // listens.
        ZlvPluginRegistrar registrar(engine.registrarManager().registrar(QStringLiteral("p")));
        ZlvEventChannel(registrar.messenger(), QStringLiteral("events"))
            .setStreamHandler(std::make_unique<KeepingStream>(&sink));
    }
    std::vector<ZlvCodecValue> events;
    // Subscribing is what triggers onListen and fills the sink, so the sink is checked before it
    // is used.
    auto subscription =
        ZlvEventChannel(&engine.messenger(), QStringLiteral("events"))
            .receiveBroadcastStream([&](const ZlvCodecValue &event) { events.push_back(event); });
    ASSERT_TRUE(sink);
    sink->success(ZlvCodecValue(std::int32_t{9}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], ZlvCodecValue(std::int32_t{9}));
    // The subscription ends first and the sink goes next, both while the engine still exists.
    subscription.reset();
    sink.reset();
}

TEST(ZlvEngine, ServicesAreKeptUntilShutdownAfterThePlugins) {
    destroyed().clear();
    ZlvEngine engine;
    struct Service {
        // Writes to the same list as the plug-ins, which makes the order between plug-ins and
        // services comparable.
        ~Service() { destroyed().push_back(QStringLiteral("window manager")); }
    };
    // The test keeps no shared pointer of its own, so the destructor runs when the engine lets go
    // of the service.
    engine.setService(QString::fromLatin1(ZlvEngine::kWindowManagerService), std::make_shared<Service>());
    registerEcho(engine.registrarManager().registrar(QStringLiteral("a")), QStringLiteral("plugin"));
    EXPECT_NE(engine.serviceAs<Service>(QString::fromLatin1(ZlvEngine::kWindowManagerService)), nullptr);
    EXPECT_EQ(engine.service(QString::fromLatin1(ZlvEngine::kMediaPlayerService)), nullptr);
    engine.shutdown();
    EXPECT_EQ(destroyed(),
              (std::vector<QString>{QStringLiteral("plugin"), QStringLiteral("window manager")}));
    EXPECT_EQ(engine.service(QString::fromLatin1(ZlvEngine::kWindowManagerService)), nullptr);
}

TEST(ZlvEngine, ANullRegistrarHandleIsHarmless) {
    destroyed().clear();
    ZlvPluginRegistrar registrar(nullptr);
    // With no engine to own it, the plug-in is destroyed during this call instead of being kept.
    registrar.addPlugin(std::make_unique<NamedPlugin>(QStringLiteral("orphan")));
    EXPECT_EQ(destroyed(), std::vector<QString>{QStringLiteral("orphan")});
    std::optional<QByteArray> reply;
    // The messenger pointer is usable even here, and sending still calls back with an empty reply.
    registrar.messenger()->send(QStringLiteral("x"), QByteArrayLiteral("y"),
                                [&](const QByteArray &r) { reply = r; });
    EXPECT_EQ(reply, QByteArray());
    // Nothing is expected afterwards; the call only has to return normally.
    registrar.messenger()->setMessageHandler(QStringLiteral("x"),
                                             [](const QByteArray &, const ZlvBinaryReply &) {});
}

TEST(ZlvPluginLibrary, AMissingFileGivesTheReason) {
    QString error;
    // Failure is reported twice over: a null result, and a text written through the error pointer.
    EXPECT_EQ(ZlvPluginLibrary::load(QStringLiteral("/nonexistent/libnothing.so"), &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}
