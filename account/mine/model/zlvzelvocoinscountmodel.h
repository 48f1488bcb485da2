/*
 * Holds the coin balance as a plain value that can be compared, read from JSON and written back.
 */
#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// The user's coin balance ("/api/v1/coin"); every key defaults.
struct ZlvZelvoCoinsCountModel {
    QString name;
    // The same 0 that fromJson() falls back to, so keep the two alike.
    std::int64_t amount = 0;
    QString description;
    QString date;

    bool operator==(const ZlvZelvoCoinsCountModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvZelvoCoinsCountModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
