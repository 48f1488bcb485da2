#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One sort order of the art filter panel (an element of "/art/orgSearchPage/orderList"); both keys
// required.
struct ZlvArtOrderListModel {
    std::int64_t order = 0;
    QString orderName;

    bool operator==(const ZlvArtOrderListModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvArtOrderListModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
