/*
 * Connects a stream handler to a named channel: it decodes "listen" and "cancel" calls, runs the
 * handler and encodes its answer. At most one subscription is active at a time, marked by a shared
 * token that each sink watches through a weak pointer. Dropping the token silences the sink, even
 * if the handler still holds it. The listening side gets a subscription object built on the same
 * messenger, name and codec.
 */
#include "platform/channels/zlveventchannel.h"

#include <QDebug>

namespace {
struct StreamState {
    std::unique_ptr<ZlvStreamHandler> handler;
    // Replaced on every listen and dropped on cancel, which turns the earlier sinks off.
    std::shared_ptr<const int> subscription;
};
} // namespace

ZlvEventChannel::ZlvEventChannel(ZlvBinaryMessenger *messenger, QString name,
                                 const ZlvStandardMethodCodec *codec)
    : m_messenger(messenger)
    , m_name(std::move(name))
    , m_codec(codec) {}

void ZlvEventChannel::setStreamHandler(std::unique_ptr<ZlvStreamHandler> handler) const {
    if (!handler) {
        m_messenger->setMessageHandler(m_name, {});
        return;
    }
    auto state = std::make_shared<StreamState>();
    state->handler = std::move(handler);
    // Captures copies and the shared state rather than this, so the callback does not depend on
    // the channel object. The messenger and codec are plain pointers and must outlive its use.
    m_messenger->setMessageHandler(m_name, [state, messenger = m_messenger, name = m_name, codec = m_codec](
                                               const QByteArray &message, const ZlvBinaryReply &reply) {
        const auto call = codec->decodeMethodCall(message);
        if (!call) {
            reply(QByteArray());
            return;
        }
        const auto answer = [&](const std::optional<ZlvStreamError> &error) {
            reply(error ? codec->encodeErrorEnvelope(error->code, error->message, error->details)
                        : codec->encodeSuccessEnvelope());
        };
        if (call->method == u"listen") {
            // A second listen without a cancel ends the old stream first. The token goes before
            // onCancel runs, so anything the old sink sends from there is dropped.
            if (state->subscription) {
                state->subscription.reset();
                state->handler->onCancel(ZlvCodecValue());
            }
            // The number is never read; only the token's lifetime counts. It must exist before
            // onListen, so that the handler can send events while that call is still running.
            state->subscription = std::make_shared<const int>(0);
            auto sink = std::make_unique<ZlvEventSink>(messenger, name, codec, state->subscription);
            const auto error = state->handler->onListen(call->arguments, std::move(sink));
            // A refused listen leaves no active stream: a sink the handler kept goes silent, and a
            // later cancel gets the error below.
            if (error)
                state->subscription.reset();
            answer(error);
        } else if (call->method == u"cancel") {
            if (!state->subscription) {
                answer(ZlvStreamError{
                    QStringLiteral("error"), QStringLiteral("No active stream to cancel"), {}});
                return;
            }
            state->subscription.reset();
            answer(state->handler->onCancel(call->arguments));
        } else {
            reply(QByteArray());
        }
    });
}

std::unique_ptr<ZlvEventSubscription>
ZlvEventChannel::receiveBroadcastStream(ZlvEventCallback onEvent, ZlvEventErrorCallback onError,
                                        ZlvEventDoneCallback onDone, const ZlvCodecValue &arguments) const {
    return std::make_unique<ZlvEventSubscription>(
        m_messenger, m_name, m_codec, arguments,
        ZlvEventSubscription::Callbacks{std::move(onEvent), std::move(onError), std::move(onDone)});
}
