#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One art-training organisation of a search or recommendation page.
struct ZlvArtOrgListModel {
    std::int64_t orgId = 0;
    QString orgName;
    QString orgLogo;
    QString orgScore;
    QString distance;
    QString category;
    ZlvJson sort; // null when absent

    bool operator==(const ZlvArtOrgListModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvArtOrgListModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
