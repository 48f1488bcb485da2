#pragma once

// The engine's side of the plug-in C interface: the layout behind the opaque handles. Only the engine
// and the thin client part include it, never plug-in code. Each handle starts with the engine's
// function table, so a plug-in library needs no symbol of the host program.

#include "platform/plugin/zlvpluginapi.h"

extern "C" {

enum { kZlvPluginAbiVersion = 1 };

struct ZlvPluginHostApi {
    uint32_t abiVersion;
    ZlvMessengerRef (*registrarGetMessenger)(ZlvRegistrarRef registrar);
    void (*registrarAddPlugin)(ZlvRegistrarRef registrar, void *plugin, ZlvPluginDestroyCallback destroy);
    void (*messengerSetHandler)(ZlvMessengerRef messenger, const char *channel, ZlvMessageCallback callback,
                                void *user_data, ZlvReleaseCallback release);
    void (*messengerSendResponse)(ZlvMessengerRef messenger, ZlvResponseRef response, const uint8_t *reply,
                                  size_t size);
    void (*messengerSend)(ZlvMessengerRef messenger, const char *channel, const uint8_t *message, size_t size,
                          ZlvReplyCallback reply, void *user_data);
};

struct ZlvRegistrarHandle {
    const ZlvPluginHostApi *api;
};

struct ZlvMessengerHandle {
    const ZlvPluginHostApi *api;
};
}
