#pragma once

#include "account/mine/model/zlvzelvocoinsbgmodel.h"

#include <QString>
#include <cstddef>
#include <optional>

// One server-configured button of a coins page: the picture shown and where it leads.
struct ZLVZelvoCoinsLayoutButtonItem {
    QString image;
    QString eventTarget;

    bool operator==(const ZLVZelvoCoinsLayoutButtonItem &other) const = default;

    // Card `card` of block `block` of the layout (both from 0); nothing when the layout has no such card.
    [[nodiscard]] static std::optional<ZLVZelvoCoinsLayoutButtonItem>
    fromLayout(const ZlvZelvoCoinsbgModel &layout, std::size_t block, std::size_t card);
};
