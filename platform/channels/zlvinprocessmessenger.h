#pragma once

#include "platform/channels/zlvbinarymessenger.h"

#include <QHash>

#include <memory>

// The engine's messenger: two ends in one process, joined with connect(). Messages are handed to the
// other end's handler synchronously on the calling thread (the UI thread).
class ZlvInProcessMessenger final : public ZlvBinaryMessenger {
public:
    ZlvInProcessMessenger() = default;
    ~ZlvInProcessMessenger() override;

    // Joins two ends; either may be destroyed first, after which the other gets only empty replies.
    static void connect(ZlvInProcessMessenger &a, ZlvInProcessMessenger &b);

    void send(const QString &channel, const QByteArray &message, ZlvBinaryReply reply = {}) override;
    void setMessageHandler(const QString &channel, ZlvBinaryMessageHandler handler) override;

    [[nodiscard]] bool hasMessageHandler(const QString &channel) const;

private:
    ZlvInProcessMessenger *m_peer = nullptr;
    // Shared so that a handler that replaces or removes itself keeps running to its end.
    QHash<QString, std::shared_ptr<const ZlvBinaryMessageHandler>> m_handlers;
};
