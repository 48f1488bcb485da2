#pragma once

#include "platform/channels/zlvmethodcall.h"
#include "platform/channels/zlvmethodresult.h"
#include "platform/channels/zlvplatformmethodchannel.h"
#include "platform/channels/zlvstandardmethodcodec.h"
#include "platform/plugin/zlvpluginregistrar.h"

#include <QString>

#include <memory>

// The registration every plug-in module does: a method channel on the engine's messenger whose
// calls go to a new Plugin (its HandleMethodCall), and the plug-in handed over to the engine.
class ZlvOrvexPluginRegistration final {
public:
    template <typename Plugin>
    static void registerPlugin(ZlvPluginRegistrar *registrar, const QString &channelName);
};

template <typename Plugin>
void ZlvOrvexPluginRegistration::registerPlugin(ZlvPluginRegistrar *registrar, const QString &channelName) {
    const ZlvStandardMethodCodec &codec = ZlvStandardMethodCodec::instance();
    auto channel = std::make_unique<ZlvPlatformMethodChannel>(registrar->messenger(), channelName, &codec);
    auto plugin = std::make_unique<Plugin>();
    Plugin *target = plugin.get();
    channel->setMethodCallHandler(
        [target](const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result) {
            target->HandleMethodCall(call, std::move(result));
        });
    registrar->addPlugin(std::move(plugin));
    // The handler stays with the engine's messenger.
    channel.reset();
}
