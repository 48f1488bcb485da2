#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One coin record ("/api/v1/coin/detail"). "variate" is held as the text form of whatever value
// came (the number -20 is "-20"; a missing or null value is "null"); the records page decides how
// to show it.
struct ZlvZelvoCoinsDetailListModel {
    std::int64_t balance = 0;
    QString description;
    std::int64_t lastUpdatedAt = 0;
    QString variate;
    QString date;
    bool hasVariate = false; // "variate" was present and not null (not written)

    bool operator==(const ZlvZelvoCoinsDetailListModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvZelvoCoinsDetailListModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
