#pragma once

#include "platform/channels/zlvbinarymessenger.h"
#include "platform/channels/zlvcodecvalue.h"

#include <QString>

#include <memory>

class ZlvStandardMethodCodec;

// Sends the events of one subscription. Once the stream is cancelled, listened to anew, ended, or its
// messenger is gone, the sink sends nothing more.
class ZlvEventSink final {
public:
    ZlvEventSink(ZlvBinaryMessenger *messenger, QString channel, const ZlvStandardMethodCodec *codec,
                 std::weak_ptr<const void> subscription);

    void success(const ZlvCodecValue &event);
    void error(const QString &code, const QString &message = {}, const ZlvCodecValue &details = {});
    void endOfStream();

    [[nodiscard]] bool isActive() const;

private:
    void send(const QByteArray &message);

    ZlvBinaryMessenger *m_messenger;
    std::weak_ptr<const void> m_messengerLifetime;
    QString m_channel;
    const ZlvStandardMethodCodec *m_codec;
    std::weak_ptr<const void> m_subscription;
    bool m_ended = false;
};
