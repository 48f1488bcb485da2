#pragma once

#include "platform/channels/zlvbinarymessenger.h"

#include <QString>

#include <functional>
#include <memory>

// Every subscription to one event channel of one messenger shares a single message handler, which
// hands each message to all of them in the order they joined. Without it a second listener on a
// channel would silently replace the first one's handler.
class ZlvEventFanout final {
public:
    using Listener = std::function<void(const QByteArray &message)>;

    ZlvEventFanout() = delete;

    // Adds a listener and returns its id; true in `first` when it is the channel's only listener
    // now (the caller then asks the native side to start the stream).
    static quint64 join(ZlvBinaryMessenger *messenger, const QString &channel, Listener listener,
                        bool *first);
    // Removes the listener; true when it was the last one (the handler is then removed and the
    // caller asks the native side to cancel).
    static bool leave(ZlvBinaryMessenger *messenger, const QString &channel, quint64 id);
};
