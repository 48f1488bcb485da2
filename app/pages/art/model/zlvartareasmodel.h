#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One district of a city (an element of "/common/getAreas"); the two times may be missing.
struct ZlvArtAreasModel {
    QString modifyTime;
    QString createTime;
    std::int64_t id = 0;
    QString areaid;
    QString area;
    QString cityid;

    bool operator==(const ZlvArtAreasModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvArtAreasModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
