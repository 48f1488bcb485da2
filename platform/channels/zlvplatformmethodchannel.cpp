/*
 * Translates between method calls and the raw messages of a messenger. Outgoing calls are encoded
 * and their replies decoded for the callback; incoming messages are decoded and given to the
 * handler with a ZlvMethodResult that carries the reply.
 */
#include "platform/channels/zlvplatformmethodchannel.h"

#include <QDebug>

ZlvPlatformMethodChannel::ZlvPlatformMethodChannel(ZlvBinaryMessenger *messenger, QString name,
                                                   const ZlvStandardMethodCodec *codec)
    : m_messenger(messenger)
    , m_name(std::move(name))
    , m_codec(codec) {}

void ZlvPlatformMethodChannel::invokeMethod(const QString &method, const ZlvCodecValue &arguments,
                                            ZlvMethodResponseCallback callback) const {
    const QByteArray message = m_codec->encodeMethodCall(ZlvMethodCall{method, arguments});
    if (!callback) {
        m_messenger->send(m_name, message);
        return;
    }
    m_messenger->send(m_name, message,
                      [codec = m_codec, callback = std::move(callback)](const QByteArray &reply) {
                          callback(codec->decodeEnvelope(reply));
                      });
}

void ZlvPlatformMethodChannel::setMethodCallHandler(ZlvMethodCallHandler handler) const {
    if (!handler) {
        m_messenger->setMessageHandler(m_name, {});
        return;
    }
    // Captures copies instead of `this`, since the registered handler can outlive the channel
    // object. The codec is held as a pointer and must live as long as the handler.
    m_messenger->setMessageHandler(m_name, [codec = m_codec, name = m_name, handler = std::move(handler)](
                                               const QByteArray &message, const ZlvBinaryReply &reply) {
        auto call = codec->decodeMethodCall(message);
        if (!call) {
            qWarning().noquote() << "Dropped a message on the method channel" << name
                                 << "that is not a method call.";
            // The caller decodes these empty bytes as not-implemented.
            reply(QByteArray());
            return;
        }
        // If the handler drops the result unanswered, its destructor still replies.
        handler(*call, std::make_unique<ZlvMethodResult>(reply, codec));
    });
}
