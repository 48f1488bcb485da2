/*
 * Sends a stream's events, errors and end mark through the messenger as long as the stream is
 * active. Every message passes through send, which silently drops it once the stream has ended,
 * the subscription token is gone or the messenger is destroyed.
 */
#include "platform/channels/zlveventsink.h"

#include "platform/channels/zlvstandardmethodcodec.h"

ZlvEventSink::ZlvEventSink(ZlvBinaryMessenger *messenger, QString channel,
                           const ZlvStandardMethodCodec *codec, std::weak_ptr<const void> subscription)
    : m_messenger(messenger)
    , m_messengerLifetime(messenger->lifetime())
    , m_channel(std::move(channel))
    , m_codec(codec)
    , m_subscription(std::move(subscription)) {}

void ZlvEventSink::success(const ZlvCodecValue &event) {
    send(m_codec->encodeSuccessEnvelope(event));
}

void ZlvEventSink::error(const QString &code, const QString &message, const ZlvCodecValue &details) {
    send(m_codec->encodeErrorEnvelope(code, message, details));
}

void ZlvEventSink::endOfStream() {
    // Send first: with m_ended already set, the end mark itself would be dropped.
    send(QByteArray());
    m_ended = true;
}

bool ZlvEventSink::isActive() const {
    return !m_ended && !m_subscription.expired() && !m_messengerLifetime.expired();
}

void ZlvEventSink::send(const QByteArray &message) {
    if (isActive())
        m_messenger->send(m_channel, message);
}
