#pragma once

#include <QString>
#include <cstdint>

// One filter tab of the art search page; `value` picks the panel's left list (0 categories,
// 1 districts, 2 sort orders).
struct ZlvArtOrderListModelItem {
    std::int64_t value = 0;
    QString name;
    bool isSelected = false;

    bool operator==(const ZlvArtOrderListModelItem &other) const = default;
};
