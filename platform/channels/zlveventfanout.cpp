/*
 * Lets several listeners share the one message handler a messenger allows per channel. A table
 * keyed by messenger and channel name holds the listeners; the first join installs the handler and
 * the last leave removes it. The table has no lock, so joining, leaving and delivery must not
 * overlap on different threads.
 */
#include "platform/channels/zlveventfanout.h"

#include <QHash>

#include <utility>
#include <vector>

namespace {
struct Channel {
    std::weak_ptr<const void> messengerLifetime;
    // New listeners are appended, which gives the delivery order. Each callback sits behind a
    // shared pointer, so it stays alive while it runs even if its listener leaves meanwhile.
    std::vector<std::pair<quint64, std::shared_ptr<const ZlvEventFanout::Listener>>> listeners;
};

using Key = std::pair<const ZlvBinaryMessenger *, QString>;

QHash<Key, std::shared_ptr<Channel>> &channels() {
    static QHash<Key, std::shared_ptr<Channel>> all;
    return all;
}

quint64 g_nextId = 1;
} // namespace

quint64 ZlvEventFanout::join(ZlvBinaryMessenger *messenger, const QString &channel, Listener listener,
                             bool *first) {
    const Key key{messenger, channel};
    std::shared_ptr<Channel> &entry = channels()[key];
    // A messenger gone since (another one may have its address now) leaves nothing to share.
    if (entry && entry->messengerLifetime.expired())
        entry.reset();
    const bool isFirst = !entry || entry->listeners.empty();
    if (!entry) {
        entry = std::make_shared<Channel>();
        entry->messengerLifetime = messenger->lifetime();
    }
    const quint64 id = g_nextId++;
    entry->listeners.emplace_back(id, std::make_shared<const Listener>(std::move(listener)));
    if (isFirst) {
        // The handler holds the channel weakly, so erasing the table entry frees it and a late
        // message finds nothing to deliver to.
        std::weak_ptr<Channel> weak = entry;
        messenger->setMessageHandler(channel, [weak](const QByteArray &message, const ZlvBinaryReply &reply) {
            // Answer first: a listener may leave while it runs.
            reply(QByteArray());
            const std::shared_ptr<Channel> shared = weak.lock();
            if (!shared)
                return;
            // Iterates over a copy, since callbacks may join or leave. With listeners 1, 2 and 3,
            // if 1 removes 2, the check below skips 2 and 3 still gets the message. One that joins
            // now waits for the next message.
            const auto listeners = shared->listeners;
            for (const auto &[listenerId, callback] : listeners) {
                const bool stillThere =
                    std::any_of(shared->listeners.begin(), shared->listeners.end(),
                                [id = listenerId](const auto &entry) { return entry.first == id; });
                if (stillThere)
                    (*callback)(message);
            }
        });
    }
    if (first)
        *first = isFirst;
    return id;
}

bool ZlvEventFanout::leave(ZlvBinaryMessenger *messenger, const QString &channel, quint64 id) {
    const Key key{messenger, channel};
    const auto it = channels().find(key);
    if (it == channels().end() || !*it)
        return false;
    auto &listeners = (*it)->listeners;
    std::erase_if(listeners, [id](const auto &entry) { return entry.first == id; });
    if (!listeners.empty())
        return false;
    // Must be read before the erase, which destroys the entry. When the messenger is gone, its
    // pointer serves only as a lookup key and is not dereferenced.
    const bool messengerAlive = !(*it)->messengerLifetime.expired();
    channels().erase(it);
    if (messengerAlive)
        messenger->setMessageHandler(channel, {});
    return true;
}
