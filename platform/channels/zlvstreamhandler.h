#pragma once

#include "platform/channels/zlveventsink.h"
#include "platform/channels/zlvstreamerror.h"

#include <memory>
#include <optional>

// The native side of an event channel: starts and stops the stream that a listener asks for.
class ZlvStreamHandler {
public:
    virtual ~ZlvStreamHandler() = default;

    // A listener subscribed; `events` stays usable until the stream is cancelled. An error refuses
    // the subscription.
    virtual std::optional<ZlvStreamError> onListen(const ZlvCodecValue &arguments,
                                                   std::unique_ptr<ZlvEventSink> events) = 0;
    virtual std::optional<ZlvStreamError> onCancel(const ZlvCodecValue &arguments) = 0;
};
