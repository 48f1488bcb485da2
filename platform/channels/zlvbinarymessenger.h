#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// Called with the reply to a message; an empty reply means nobody answered.
using ZlvBinaryReply = std::function<void(const QByteArray &reply)>;
// Receives a message for its channel. The reply may be sent at once or later, at most once.
using ZlvBinaryMessageHandler = std::function<void(const QByteArray &message, const ZlvBinaryReply &reply)>;

// One end of a channel link. What one end sends, the other end's handlers receive.
class ZlvBinaryMessenger {
public:
    ZlvBinaryMessenger() = default;
    virtual ~ZlvBinaryMessenger() = default;
    ZlvBinaryMessenger(const ZlvBinaryMessenger &) = delete;
    ZlvBinaryMessenger &operator=(const ZlvBinaryMessenger &) = delete;

    // Delivers `message` to the handler of `channel` on the other end. `reply` (may be empty) runs at
    // most once, possibly before send returns; with an empty reply when no handler is registered.
    virtual void send(const QString &channel, const QByteArray &message, ZlvBinaryReply reply = {}) = 0;
    // One handler per channel: a later one replaces the earlier one, an empty one removes it.
    virtual void setMessageHandler(const QString &channel, ZlvBinaryMessageHandler handler) = 0;

    // Expires when the messenger is destroyed: lets objects that may outlive it (subscriptions held by
    // singletons) stay away from it then.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
};
