#pragma once

#include "platform/core/zlvjson.h"
#include "platform/json/zlvnumber.h"

#include <QString>
#include <optional>

// The goods record of a knowledge video; salesPrice is its price in coins.
struct MerGoodsOfKnowledge {
    std::optional<QString> id;
    std::optional<QString> merId;
    std::optional<QString> type;
    std::optional<ZlvNumber> salesPrice;
    // Kept exactly as it came (null when missing).
    ZlvJson salesProm;

    [[nodiscard]] static std::optional<MerGoodsOfKnowledge> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;

    bool operator==(const MerGoodsOfKnowledge &other) const = default;
};
