#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Sends usage reports to the report pixel endpoint.
class ZLVCommonModel final {
public:
    ZLVCommonModel() = delete;
    // Completes "pj", "os", "uid" (and "did" on phones) and starts the GET; the answer is ignored.
    static void report(nlohmann::ordered_json params);
    // The pixel URL the report goes to: every key and value percent-encoded, each pair ending in "&".
    [[nodiscard]] static QString reportUrl(const nlohmann::ordered_json &params);
};
