#pragma once

#include "platform/channels/zlvbinarymessenger.h"
#include "platform/plugin/zlvpluginapi.h"

// The messenger as a plug-in library sees it: a ZlvBinaryMessenger over the engine's C handle, so
// that channels work the same on both sides. Handlers are kept by the engine, not by this object.
class ZlvPluginMessenger final : public ZlvBinaryMessenger {
public:
    explicit ZlvPluginMessenger(ZlvMessengerRef messenger);

    void send(const QString &channel, const QByteArray &message, ZlvBinaryReply reply = {}) override;
    void setMessageHandler(const QString &channel, ZlvBinaryMessageHandler handler) override;

private:
    ZlvMessengerRef m_messenger;
};
