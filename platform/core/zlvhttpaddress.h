#pragma once

#include <QUrl>

// The one test of "an http or https address with a host" that the program's network clients
// apply before they request anything a server handed them.
class ZlvHttpAddress final {
public:
    // The scheme is compared without case; a URL without a host is never one.
    [[nodiscard]] static bool isHttp(const QUrl &url);
};
