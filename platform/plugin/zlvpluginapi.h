#pragma once

/* The C interface between the engine and plug-in shared libraries. A plug-in library exports one
 * registration function (ZlvPluginRegisterFunction) and reaches the engine only through these
 * functions and the opaque handles it is given. */

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define ZLV_PLUGIN_EXPORT __declspec(dllexport)
#else
#define ZLV_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ZlvRegistrarHandle *ZlvRegistrarRef;
typedef struct ZlvMessengerHandle *ZlvMessengerRef;
typedef struct ZlvResponseHandle *ZlvResponseRef;

/* An incoming message on a channel. Answer it once with ZlvMessengerSendResponse, now or later;
 * `message` is valid only during the call. */
typedef void (*ZlvMessageCallback)(ZlvMessengerRef messenger, const char *channel, const uint8_t *message,
                                   size_t size, ZlvResponseRef response, void *user_data);
/* Frees the user data of a handler once the engine no longer calls it (replaced, removed, or the
 * engine shuts down); runs before the library is unloaded. */
typedef void (*ZlvReleaseCallback)(void *user_data);
/* The reply to a message sent with ZlvMessengerSend; an empty reply means nobody answered. */
typedef void (*ZlvReplyCallback)(const uint8_t *reply, size_t size, void *user_data);
/* Destroys a plug-in object handed to ZlvRegistrarAddPlugin; called at engine shutdown. */
typedef void (*ZlvPluginDestroyCallback)(void *plugin);
/* What a plug-in library exports. */
typedef void (*ZlvPluginRegisterFunction)(ZlvRegistrarRef registrar);

/* The messenger plug-ins talk through; valid for the life of the engine. */
ZlvMessengerRef ZlvRegistrarGetMessenger(ZlvRegistrarRef registrar);
/* The engine owns `plugin` from now on and destroys it with `destroy`, newest first, before any
 * plug-in library is unloaded. */
void ZlvRegistrarAddPlugin(ZlvRegistrarRef registrar, void *plugin, ZlvPluginDestroyCallback destroy);

/* One handler per channel: a later one replaces the earlier, a null callback removes it. */
void ZlvMessengerSetHandler(ZlvMessengerRef messenger, const char *channel, ZlvMessageCallback callback,
                            void *user_data, ZlvReleaseCallback release);
/* Answers a message; an answer to a response that was already answered is ignored. */
void ZlvMessengerSendResponse(ZlvMessengerRef messenger, ZlvResponseRef response, const uint8_t *reply,
                              size_t size);
/* Sends a message to the listening side; `reply` (may be null) runs at most once. */
void ZlvMessengerSend(ZlvMessengerRef messenger, const char *channel, const uint8_t *message, size_t size,
                      ZlvReplyCallback reply, void *user_data);

#ifdef __cplusplus
}
#endif
