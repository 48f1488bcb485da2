#pragma once

#include "platform/channels/zlvbinarymessenger.h"
#include "platform/plugin/zlvpluginhostapi.h"

#include <QHash>

#include <cstdint>
#include <memory>
#include <unordered_map>

// The engine's end of the C messenger handle: forwards plug-in handlers and messages to a
// ZlvBinaryMessenger, keeps the replies that plug-ins still owe, and takes every plug-in handler
// off the messenger before the plug-in libraries are unloaded.
class ZlvPluginMessengerBridge final : public ZlvMessengerHandle {
public:
    ZlvPluginMessengerBridge(const ZlvPluginHostApi *api, ZlvBinaryMessenger *messenger);
    ~ZlvPluginMessengerBridge();
    ZlvPluginMessengerBridge(const ZlvPluginMessengerBridge &) = delete;
    ZlvPluginMessengerBridge &operator=(const ZlvPluginMessengerBridge &) = delete;

    void setHandler(const char *channel, ZlvMessageCallback callback, void *userData,
                    ZlvReleaseCallback release);
    void sendResponse(ZlvResponseRef response, const uint8_t *reply, size_t size);
    void send(const char *channel, const uint8_t *message, size_t size, ZlvReplyCallback reply,
              void *userData);

    // Removes the handlers that plug-in code still has installed (their user data is released with
    // plug-in code) and forgets the unanswered messages. Later calls from plug-ins do nothing.
    void releaseHandlers();

private:
    struct Handler;

    ZlvBinaryMessenger *m_messenger;
    QHash<QString, std::weak_ptr<Handler>> m_handlers;
    std::unordered_map<std::uintptr_t, ZlvBinaryReply> m_pending;
    // Response handles are numbers that are never reused, so a late or doubled answer cannot reach
    // another message.
    std::uintptr_t m_nextResponse = 1;
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
    bool m_released = false;
};
