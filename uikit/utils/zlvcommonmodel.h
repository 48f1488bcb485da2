#pragma once

#include "platform/core/zlvjson.h"

#include <QString>

// Sends usage reports to the report pixel endpoint.
class ZLVCommonModel final {
public:
    ZLVCommonModel() = delete;
    // Completes "pj", "os", "uid" (and "did" on phones) and starts the GET; the answer is ignored.
    static void report(ZlvJson params);
    // The pixel URL the report goes to: every key and value percent-encoded, each pair ending in "&".
    [[nodiscard]] static QString reportUrl(const ZlvJson &params);
};
