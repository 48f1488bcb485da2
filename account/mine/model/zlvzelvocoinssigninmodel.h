#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One day of the week's sign-in list ("/api/v1/task/signin"). "date" ("yyyy-MM-dd") is also the
// value posted when signing that day in.
struct ZlvZelvoCoinsSigninModel {
    std::int64_t rewardCoinAmount = 0;
    QString weekday; // English, "Monday" to "Sunday"
    bool isCompleted = false;
    QString date;

    bool operator==(const ZlvZelvoCoinsSigninModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvZelvoCoinsSigninModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
