/*
 * Translates between C callbacks with user data and the messenger's C++ functions. An incoming
 * message gets a numeric id, its reply waits in m_pending under that id, and sendResponse looks it
 * up to answer. Outgoing messages wrap the plug-in's reply callback instead. Once releaseHandlers
 * has run, m_released turns the entry points into cheap refusals that still release user data or
 * give an empty reply.
 */
#include "platform/plugin/zlvpluginmessengerbridge.h"

#include "platform/plugin/zlvpluginbytes.h"

#include <QDebug>

// Owned by the function installed on the messenger; m_handlers holds only weak pointers. When the
// messenger drops that function, the user data is released and the map entry expires.
struct ZlvPluginMessengerBridge::Handler {
    ZlvMessageCallback callback = nullptr;
    void *userData = nullptr;
    ZlvReleaseCallback release = nullptr;

    Handler(ZlvMessageCallback c, void *u, ZlvReleaseCallback r)
        : callback(c)
        , userData(u)
        , release(r) {}
    Handler(const Handler &) = delete;
    Handler &operator=(const Handler &) = delete;
    // The messenger drops its last copy only after a running call has returned.
    ~Handler() {
        if (release)
            release(userData);
    }
};

ZlvPluginMessengerBridge::ZlvPluginMessengerBridge(const ZlvPluginHostApi *api, ZlvBinaryMessenger *messenger)
    : ZlvMessengerHandle{api}
    , m_messenger(messenger) {}

ZlvPluginMessengerBridge::~ZlvPluginMessengerBridge() {
    releaseHandlers();
}

void ZlvPluginMessengerBridge::setHandler(const char *channel, ZlvMessageCallback callback, void *userData,
                                          ZlvReleaseCallback release) {
    const QString name = QString::fromUtf8(channel);
    if (m_released) {
        if (release)
            release(userData);
        return;
    }
    if (!callback) {
        if (release)
            release(userData);
        // An expired entry means the messenger no longer holds this plug-in's handler, so removing
        // by name could take off someone else's.
        if (m_handlers.contains(name) && !m_handlers.value(name).expired())
            m_messenger->setMessageHandler(name, {});
        m_handlers.remove(name);
        return;
    }
    auto handler = std::make_shared<Handler>(callback, userData, release);
    // Recorded before installing, because replacing an earlier handler can run its release code,
    // which may call back in here.
    m_handlers.insert(name, handler);
    m_messenger->setMessageHandler(name, [this, handler, utf8 = QByteArray(channel)](
                                             const QByteArray &message, const ZlvBinaryReply &reply) {
        // The id travels as an opaque pointer and is never dereferenced. Counting starts at 1, so
        // the first handle is not null.
        const std::uintptr_t id = m_nextResponse++;
        // Stored before the callback runs, since the plug-in may answer from within it.
        m_pending.emplace(id, reply);
        handler->callback(this, utf8.constData(), reinterpret_cast<const uint8_t *>(message.constData()),
                          static_cast<size_t>(message.size()), reinterpret_cast<ZlvResponseRef>(id),
                          handler->userData);
    });
}

void ZlvPluginMessengerBridge::sendResponse(ZlvResponseRef response, const uint8_t *reply, size_t size) {
    const auto it = m_pending.find(reinterpret_cast<std::uintptr_t>(response));
    if (it == m_pending.end()) {
        // After the release the pending replies are gone, so late answers are expected and stay
        // silent.
        if (!m_released)
            qWarning() << "A plug-in answered a message that is already answered or unknown.";
        return;
    }
    // Moved out and erased before the call, so a second answer finds nothing and the callback may
    // safely lead to changes in m_pending.
    const ZlvBinaryReply callback = std::move(it->second);
    m_pending.erase(it);
    callback(ZlvPluginBytes::copy(reply, size));
}

void ZlvPluginMessengerBridge::send(const char *channel, const uint8_t *message, size_t size,
                                    ZlvReplyCallback reply, void *userData) {
    const QByteArray bytes = ZlvPluginBytes::copy(message, size);
    if (m_released) {
        if (reply)
            reply(nullptr, 0, userData);
        return;
    }
    if (!reply) {
        m_messenger->send(QString::fromUtf8(channel), bytes);
        return;
    }
    // A reply that comes after shutdown must not call into a library that may be gone.
    m_messenger->send(QString::fromUtf8(channel), bytes,
                      [reply, userData, alive = std::weak_ptr<const int>(m_alive)](const QByteArray &answer) {
                          if (!alive.expired())
                              reply(reinterpret_cast<const uint8_t *>(answer.constData()),
                                    static_cast<size_t>(answer.size()), userData);
                      });
}

void ZlvPluginMessengerBridge::releaseHandlers() {
    if (m_released)
        return;
    // Set first, so release code that calls back in cannot install a new handler during the loop.
    m_released = true;
    // The copy holds weak pointers, so it does not delay the release of any handler.
    const auto handlers = m_handlers;
    m_handlers.clear();
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
        // Only handlers still installed by plug-in code; one replaced from the engine side is not ours.
        if (!it.value().expired())
            m_messenger->setMessageHandler(it.key(), {});
    }
    m_pending.clear();
    // Expires the weak pointers captured in send, which silences replies still on their way.
    m_alive.reset();
}
