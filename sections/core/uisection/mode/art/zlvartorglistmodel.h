#pragma once

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

// One art-training organisation of a search or recommendation page.
struct ZlvArtOrgListModel {
    std::int64_t orgId = 0;
    QString orgName;
    QString orgLogo;
    QString orgScore;
    QString distance;
    QString category;
    nlohmann::ordered_json sort; // null when absent

    bool operator==(const ZlvArtOrgListModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvArtOrgListModel> fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};
