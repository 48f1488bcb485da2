/*
 * Holds the user's region as four independent optional fields, filled by fromJson and written by
 * toJson.
 */
#pragma once

#include "platform/core/zlvjson.h"
#include "platform/json/zlvnumber.h"

#include <QString>
#include <optional>

// The user's region, the body of "/common/copyright/location".
struct RegionInfo {
    // Read as a number, whereas the other three fields are text.
    std::optional<ZlvNumber> userRegionID;
    std::optional<QString> userRegionDetail;
    std::optional<QString> userRegionType;
    std::optional<QString> userRegionInfo;

    [[nodiscard]] static std::optional<RegionInfo> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
