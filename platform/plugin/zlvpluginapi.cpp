// The plug-in side of the C interface: forwards through the table behind each handle. Linked into
// every plug-in library, so it holds no state and nothing that runs at load time.
#include "platform/plugin/zlvpluginapi.h"

#include "platform/plugin/zlvpluginhostapi.h"

namespace {
// Gives the engine's table, or null for a null handle, a missing table or a different ABI version.
// The version is the table's first field, so it is read before relying on the layout of the
// function pointers.
template <class Handle> const ZlvPluginHostApi *hostApi(Handle handle) {
    if (!handle || !handle->api || handle->api->abiVersion != kZlvPluginAbiVersion)
        return nullptr;
    return handle->api;
}
} // namespace

ZlvMessengerRef ZlvRegistrarGetMessenger(ZlvRegistrarRef registrar) {
    const auto *api = hostApi(registrar);
    return api ? api->registrarGetMessenger(registrar) : nullptr;
}

// Ownership passes in either case: without a usable engine the plug-in is destroyed here, before
// the call returns.
void ZlvRegistrarAddPlugin(ZlvRegistrarRef registrar, void *plugin, ZlvPluginDestroyCallback destroy) {
    if (const auto *api = hostApi(registrar))
        api->registrarAddPlugin(registrar, plugin, destroy);
    else if (plugin && destroy)
        destroy(plugin);
}

// If the handler cannot be installed, its user data is released at once, so the caller must not
// use it afterwards.
void ZlvMessengerSetHandler(ZlvMessengerRef messenger, const char *channel, ZlvMessageCallback callback,
                            void *user_data, ZlvReleaseCallback release) {
    if (const auto *api = hostApi(messenger); api && channel)
        api->messengerSetHandler(messenger, channel, callback, user_data, release);
    else if (release)
        release(user_data);
}

void ZlvMessengerSendResponse(ZlvMessengerRef messenger, ZlvResponseRef response, const uint8_t *reply,
                              size_t size) {
    if (const auto *api = hostApi(messenger))
        api->messengerSendResponse(messenger, response, reply, size);
}

// Without an engine or a channel name the empty reply runs inside this call, which lets the
// callback free its user data.
void ZlvMessengerSend(ZlvMessengerRef messenger, const char *channel, const uint8_t *message, size_t size,
                      ZlvReplyCallback reply, void *user_data) {
    if (const auto *api = hostApi(messenger); api && channel)
        api->messengerSend(messenger, channel, message, size, reply, user_data);
    else if (reply)
        reply(nullptr, 0, user_data);
}
