#pragma once

#include "video/pages/model/iitem.h"

// The open-VIP entry of the right-hand list. Each view proxy keeps one and recognises it by
// identity, so it holds nothing.
class ItemOpenVip final : public IItem {
public:
    [[nodiscard]] int getItemType() const override { return -1; }
};
