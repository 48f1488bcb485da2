/*
 * Connects one listener to an event channel through ZlvEventFanout, which passes the channel's
 * messages on and tells the first listener to join from those that follow. The first joiner sends
 * a "listen" call; when leaving the fan-out returns true, "cancel" goes out with the same
 * arguments. Incoming bytes are decoded by the codec and end in onEvent, onError or onDone. A
 * failed "listen" also reaches onError, but the subscription stays joined until cancel() or
 * destruction.
 */
#include "platform/channels/zlveventsubscription.h"

#include "platform/channels/zlveventfanout.h"
#include "platform/channels/zlvstandardmethodcodec.h"

#include <QDebug>

namespace {
void report(const QString &channel, const QString &what, const ZlvStreamError &error) {
    qWarning().noquote() << what << channel << ":" << error.code << error.message;
}
} // namespace

ZlvEventSubscription::ZlvEventSubscription(ZlvBinaryMessenger *messenger, QString channel,
                                           const ZlvStandardMethodCodec *codec,
                                           const ZlvCodecValue &arguments, Callbacks callbacks)
    : m_messenger(messenger)
    , m_messengerLifetime(messenger->lifetime())
    , m_channel(std::move(channel))
    , m_codec(codec)
    , m_arguments(arguments) {
    // Both lambdas below share ownership of the callbacks and capture no `this`, so a message or
    // reply that arrives during or after destruction still finds them alive.
    auto shared = std::make_shared<const Callbacks>(std::move(callbacks));
    bool first = false;
    m_fanoutId = ZlvEventFanout::join(
        m_messenger, m_channel,
        [shared, codec, channel = m_channel](const QByteArray &message) {
            // An empty message marks the end of the stream. It has to be caught before decoding,
            // because decodeEnvelope() would turn it into a not-implemented response.
            if (message.isEmpty()) {
                if (shared->onDone)
                    shared->onDone();
                return;
            }
            const ZlvMethodResponse event = codec->decodeEnvelope(message);
            if (event.isSuccess()) {
                if (shared->onEvent)
                    shared->onEvent(event.value);
                return;
            }
            const ZlvStreamError error{event.errorCode, event.errorMessage, event.errorDetails};
            report(channel, QStringLiteral("Error event on the event channel"), error);
            if (shared->onError)
                shared->onError(error);
        },
        &first);
    // The stream is already open for the listeners that joined before.
    if (!first)
        return;

    // Joining comes before this call, so events that the other end sends while it is still
    // handling "listen" already have a receiver.
    const QByteArray listen = m_codec->encodeMethodCall(ZlvMethodCall{QStringLiteral("listen"), m_arguments});
    m_messenger->send(m_channel, listen, [shared, codec, channel = m_channel](const QByteArray &reply) {
        const ZlvMethodResponse response = codec->decodeEnvelope(reply);
        if (response.isSuccess())
            return;
        ZlvStreamError error{response.errorCode, response.errorMessage, response.errorDetails};
        if (response.isNotImplemented()) {
            // Nobody on the other side (the desktop has no native side): one debug line, no warning.
            error = {QStringLiteral("not_implemented"), QStringLiteral("no stream handler answers"), {}};
            qDebug().noquote() << QStringLiteral("No stream handler on the event channel") << channel;
        } else {
            report(channel, QStringLiteral("Listening failed on the event channel"), error);
        }
        if (shared->onError)
            shared->onError(error);
    });
}

ZlvEventSubscription::~ZlvEventSubscription() {
    cancel();
}

void ZlvEventSubscription::cancel() {
    if (!m_active)
        return;
    // Cleared before anything is sent, so a nested cancel() returns at once.
    m_active = false;
    // m_messenger is a raw pointer and may be used only while this lifetime token exists.
    if (m_messengerLifetime.expired())
        return;
    if (!ZlvEventFanout::leave(m_messenger, m_channel, m_fanoutId))
        return;
    const QByteArray message =
        m_codec->encodeMethodCall(ZlvMethodCall{QStringLiteral("cancel"), m_arguments});
    // The reply may come after the destructor has finished, hence the copies of codec and channel.
    // A not-implemented reply is ignored.
    m_messenger->send(m_channel, message, [codec = m_codec, channel = m_channel](const QByteArray &reply) {
        const ZlvMethodResponse response = codec->decodeEnvelope(reply);
        if (response.isError())
            report(channel, QStringLiteral("Cancelling failed on the event channel"),
                   {response.errorCode, response.errorMessage, response.errorDetails});
    });
}
