#pragma once

#include "account/mine/model/cardlist.h"
#include "account/mine/model/imagemap.h"
#include "platform/core/zlvjson.h"

#include <QString>
#include <optional>
#include <vector>

// One block of a coins page layout, read whole or not at all: a card that cannot be read fails
// the block.
struct BlockList {
    QString style;
    QString bgImage;
    QString bgColor;
    std::vector<CardList> cardList;
    std::optional<ImageMap> imageMap; // written as null when absent

    bool operator==(const BlockList &other) const = default;

    [[nodiscard]] static std::optional<BlockList> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
