/*
 * Puts the shared version handler behind a plug-in that a test can steer from outside through C
 * functions. Those functions only store pointers in the variables below, and the plug-in reads
 * them when a call arrives or when it is destroyed.
 */
#include "plugins/testing/zlvorvextestplugin.h"

#include "plugins/common/zlvorvexpluginregistration.h"
#include "plugins/common/zlvplatformversionhandler.h"

namespace {
ZlvTestVersionTest g_versionTest = nullptr;
ZlvTestDestroyHook g_destroyHook = nullptr;
void *g_destroyHookData = nullptr;

// Turns the C test's int into the bool that ZlvVersionTest needs. It calls g_versionTest
// unchecked, so it is chosen only while that pointer is set.
bool injectedVersionTest(int major, int minor, int servicePackMajor) {
    return g_versionTest(major, minor, servicePackMajor) != 0;
}
} // namespace

namespace zlv_orvex_test {

void ZlvOrvexTestPlugin::RegisterWithRegistrar(ZlvPluginRegistrar *registrar) {
    ZlvOrvexPluginRegistration::registerPlugin<ZlvOrvexTestPlugin>(registrar,
                                                                   QStringLiteral("zlv_orvex_test"));
}

ZlvOrvexTestPlugin::ZlvOrvexTestPlugin() = default;

ZlvOrvexTestPlugin::~ZlvOrvexTestPlugin() {
    if (g_destroyHook)
        g_destroyHook(g_destroyHookData);
}

void ZlvOrvexTestPlugin::HandleMethodCall(const ZlvMethodCall &call,
                                          std::unique_ptr<ZlvMethodResult> result) {
    // Built anew for each call, so a test set after registration counts from the next call on.
    const ZlvPlatformVersionHandler handler =
        g_versionTest ? ZlvPlatformVersionHandler(&injectedVersionTest) : ZlvPlatformVersionHandler();
    handler.handleMethodCall(call, std::move(result));
}

} // namespace zlv_orvex_test

void ZlvOrvexTestPluginCApiRegisterWithRegistrar(ZlvRegistrarRef registrar) {
    ZlvPluginRegistrar pluginRegistrar(registrar);
    zlv_orvex_test::ZlvOrvexTestPlugin::RegisterWithRegistrar(&pluginRegistrar);
}

void ZlvOrvexTestPluginSetVersionTest(ZlvTestVersionTest test) {
    g_versionTest = test;
}

// Only the pointer is kept: user_data must stay valid until the plug-in is destroyed.
void ZlvOrvexTestPluginSetDestroyHook(ZlvTestDestroyHook hook, void *user_data) {
    g_destroyHook = hook;
    g_destroyHookData = user_data;
}
