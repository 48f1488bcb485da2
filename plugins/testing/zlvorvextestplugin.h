#pragma once

#include "platform/channels/zlvmethodcall.h"
#include "platform/channels/zlvmethodresult.h"
#include "platform/plugin/zlvplugin.h"
#include "platform/plugin/zlvpluginapi.h"
#include "platform/plugin/zlvpluginregistrar.h"

#include <memory>

// A test build of the plug-in modules' handler on the "zlv_orvex_test" channel, with its version
// test injectable and a hook that observes the plug-in's destruction. Never shipped.
namespace zlv_orvex_test {

class ZlvOrvexTestPlugin final : public ZlvPlugin {
public:
    static void RegisterWithRegistrar(ZlvPluginRegistrar *registrar);

    ZlvOrvexTestPlugin();
    ~ZlvOrvexTestPlugin() override;

    void HandleMethodCall(const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result);
};

} // namespace zlv_orvex_test

extern "C" {
typedef int (*ZlvTestVersionTest)(int major, int minor, int servicePackMajor);
typedef void (*ZlvTestDestroyHook)(void *user_data);

ZLV_PLUGIN_EXPORT void ZlvOrvexTestPluginCApiRegisterWithRegistrar(ZlvRegistrarRef registrar);
// Null restores the operating system's test.
ZLV_PLUGIN_EXPORT void ZlvOrvexTestPluginSetVersionTest(ZlvTestVersionTest test);
// Called from the plug-in's destructor.
ZLV_PLUGIN_EXPORT void ZlvOrvexTestPluginSetDestroyHook(ZlvTestDestroyHook hook, void *user_data);
}
