#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One task of the coins task centre ("/api/v1/task/center"); only "subTitle" may be missing.
struct ZlvZelvoCoinsTaskListModel {
    QString name;
    QString typeImage;
    std::int64_t rewardCoinAmount = 0;
    bool isCompleted = false;
    QString image;
    QString uri;
    QString title;
    QString subTitle;

    bool operator==(const ZlvZelvoCoinsTaskListModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvZelvoCoinsTaskListModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
