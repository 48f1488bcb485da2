/*
 * Carries C++ callbacks across the C interface by moving each to the heap and passing its pointer
 * as user data. The static functions here are the matching C callbacks: they cast the pointer
 * back, call it and free it. Allocation and deletion therefore both happen in the code of the
 * library this is linked into.
 */
#include "platform/plugin/zlvpluginmessenger.h"

#include "platform/plugin/zlvpluginbytes.h"

namespace {
const uint8_t *bytes(const QByteArray &data) {
    return reinterpret_cast<const uint8_t *>(data.constData());
}

void onMessage(ZlvMessengerRef messenger, const char *, const uint8_t *message, size_t size,
               ZlvResponseRef response, void *userData) {
    const auto &handler = *static_cast<const ZlvBinaryMessageHandler *>(userData);
    // Copies of the reply function share this flag, so the first answer through any copy wins and
    // later ones are dropped.
    auto answered = std::make_shared<bool>(false);
    handler(ZlvPluginBytes::copy(message, size), [messenger, response, answered](const QByteArray &reply) {
        if (*answered)
            return;
        *answered = true;
        ZlvMessengerSendResponse(messenger, response, bytes(reply), static_cast<size_t>(reply.size()));
    });
}

void releaseHandler(void *userData) {
    delete static_cast<ZlvBinaryMessageHandler *>(userData);
}

void onReply(const uint8_t *reply, size_t size, void *userData) {
    // Takes ownership back from send, so the callback is freed after its single run, even if it
    // throws.
    const std::unique_ptr<ZlvBinaryReply> callback(static_cast<ZlvBinaryReply *>(userData));
    (*callback)(ZlvPluginBytes::copy(reply, size));
}
} // namespace

ZlvPluginMessenger::ZlvPluginMessenger(ZlvMessengerRef messenger)
    : m_messenger(messenger) {}

void ZlvPluginMessenger::send(const QString &channel, const QByteArray &message, ZlvBinaryReply reply) {
    const QByteArray name = channel.toUtf8();
    if (!reply) {
        ZlvMessengerSend(m_messenger, name.constData(), bytes(message), static_cast<size_t>(message.size()),
                         nullptr, nullptr);
        return;
    }
    ZlvMessengerSend(m_messenger, name.constData(), bytes(message), static_cast<size_t>(message.size()),
                     &onReply, new ZlvBinaryReply(std::move(reply)));
}

void ZlvPluginMessenger::setMessageHandler(const QString &channel, ZlvBinaryMessageHandler handler) {
    const QByteArray name = channel.toUtf8();
    if (!handler) {
        // With no user data there is nothing to release, so the release callback is null too.
        ZlvMessengerSetHandler(m_messenger, name.constData(), nullptr, nullptr, nullptr);
        return;
    }
    // The heap copy now belongs to the interface, which gives it back through releaseHandler.
    ZlvMessengerSetHandler(m_messenger, name.constData(), &onMessage,
                           new ZlvBinaryMessageHandler(std::move(handler)), &releaseHandler);
}
