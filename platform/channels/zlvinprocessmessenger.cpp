/*
 * Passes each message straight to the handler that the joined end registered for the channel,
 * within the send() call itself. Without a peer or a handler, the sender gets an empty reply at
 * once. The two ends point at each other, and both connect() and the destructor keep those
 * pointers mutual.
 */
#include "platform/channels/zlvinprocessmessenger.h"

#include <QDebug>

ZlvInProcessMessenger::~ZlvInProcessMessenger() {
    if (m_peer)
        m_peer->m_peer = nullptr;
}

void ZlvInProcessMessenger::connect(ZlvInProcessMessenger &a, ZlvInProcessMessenger &b) {
    // Former partners are released first; otherwise one would keep pointing at an end that no
    // longer knows it and could not clear the pointer on destruction.
    if (a.m_peer)
        a.m_peer->m_peer = nullptr;
    if (b.m_peer)
        b.m_peer->m_peer = nullptr;
    a.m_peer = &b;
    b.m_peer = &a;
}

void ZlvInProcessMessenger::send(const QString &channel, const QByteArray &message, ZlvBinaryReply reply) {
    std::shared_ptr<const ZlvBinaryMessageHandler> handler;
    if (m_peer)
        handler = m_peer->m_handlers.value(channel);
    if (!handler) {
        if (reply)
            reply(QByteArray());
        return;
    }
    // On the heap because copies of the reply function must share one flag.
    auto answered = std::make_shared<bool>(false);
    const ZlvBinaryReply once = [answered, reply = std::move(reply), channel](const QByteArray &bytes) {
        if (*answered) {
            qWarning().noquote() << "A reply on the channel" << channel
                                 << "was sent twice; the second is dropped.";
            return;
        }
        *answered = true;
        if (reply)
            reply(bytes);
    };
    (*handler)(message, once);
}

void ZlvInProcessMessenger::setMessageHandler(const QString &channel, ZlvBinaryMessageHandler handler) {
    if (!handler) {
        m_handlers.remove(channel);
        return;
    }
    m_handlers.insert(channel, std::make_shared<const ZlvBinaryMessageHandler>(std::move(handler)));
}

bool ZlvInProcessMessenger::hasMessageHandler(const QString &channel) const {
    return m_handlers.contains(channel);
}
