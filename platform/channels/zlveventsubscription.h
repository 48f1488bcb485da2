#pragma once

#include "platform/channels/zlvbinarymessenger.h"
#include "platform/channels/zlvcodecvalue.h"
#include "platform/channels/zlvstreamerror.h"

#include <QString>

#include <functional>
#include <memory>

class ZlvStandardMethodCodec;

using ZlvEventCallback = std::function<void(const ZlvCodecValue &event)>;
using ZlvEventErrorCallback = std::function<void(const ZlvStreamError &error)>;
using ZlvEventDoneCallback = std::function<void()>;

// The listening side of an event channel: receives the events until cancelled or destroyed. It may
// outlive its messenger (a singleton's subscription at process end); it then does nothing. Several
// subscriptions to one channel all receive its events; the first one starts the stream and the
// last one to go cancels it.
class ZlvEventSubscription final {
public:
    struct Callbacks {
        ZlvEventCallback onEvent;
        ZlvEventErrorCallback onError;
        ZlvEventDoneCallback onDone;
    };

    ZlvEventSubscription(ZlvBinaryMessenger *messenger, QString channel, const ZlvStandardMethodCodec *codec,
                         const ZlvCodecValue &arguments, Callbacks callbacks);
    ~ZlvEventSubscription();
    ZlvEventSubscription(const ZlvEventSubscription &) = delete;
    ZlvEventSubscription &operator=(const ZlvEventSubscription &) = delete;

    // Stops receiving and asks the native side to cancel; later calls do nothing.
    void cancel();

private:
    ZlvBinaryMessenger *m_messenger;
    std::weak_ptr<const void> m_messengerLifetime;
    QString m_channel;
    const ZlvStandardMethodCodec *m_codec;
    ZlvCodecValue m_arguments;
    quint64 m_fanoutId = 0;
    bool m_active = true;
};
