/*
 * Pairs the raw messenger pointer with a weak lifetime token, so the pointer is handed out only
 * while its messenger lives.
 */
#include "routes/zlvappmessenger.h"

#include "platform/channels/zlvbinarymessenger.h"

namespace {
ZlvBinaryMessenger *g_messenger = nullptr;
std::weak_ptr<const void> g_lifetime;
} // namespace

ZlvBinaryMessenger *ZLVAppMessenger::messenger() {
    return g_lifetime.expired() ? nullptr : g_messenger;
}

void ZLVAppMessenger::setMessenger(ZlvBinaryMessenger *messenger) {
    g_messenger = messenger;
    g_lifetime = messenger ? messenger->lifetime() : std::weak_ptr<const void>();
}
