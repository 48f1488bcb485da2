#pragma once

#include "platform/channels/zlvmethodcall.h"
#include "platform/channels/zlvmethodresult.h"
#include "plugins/common/zlvwindowsversion.h"

#include <QString>

#include <memory>

// (major, minor, service-pack major) -> the running Windows is at least that version.
using ZlvVersionTest = bool (*)(int major, int minor, int servicePackMajor);

// The method handler every plug-in module shares: answers "getPlatformVersion" and nothing else.
class ZlvPlatformVersionHandler final {
public:
    constexpr explicit ZlvPlatformVersionHandler(ZlvVersionTest test = &ZlvWindowsVersion::isAtLeast)
        : m_test(test) {}

    // Exactly "getPlatformVersion" gets the version text; everything else is not implemented. The
    // arguments are never read.
    void handleMethodCall(const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result) const;

    // "Windows " followed by "10+", "8", "7" or nothing: the first of 10.0, 6.2, 6.1 that holds.
    [[nodiscard]] QString platformVersion() const;

private:
    ZlvVersionTest m_test;
};
