#pragma once

#include "sections/core/uisection/mode/blockitem.h"
#include "sections/core/uisection/mode/child.h"

#include <cstdint>
#include <memory>
#include <optional>

// What the section view models built from a page block share.
struct ZLVSectionBlockCards final {
    // The block's type id; nothing for a missing block or one whose "typeId" is not an integer,
    // which cannot become a section.
    [[nodiscard]] static std::optional<std::int64_t> typeIdOf(const std::shared_ptr<const Child> &body);

    // A card with the block item's title, description, picture, jump URL, detail id and skip type;
    // a section whose cards leave one of them unset resets it.
    template <typename Item> [[nodiscard]] static Item cardOf(const BlockItem &source) {
        Item item;
        item.itemTitle = source.itemTitle;
        item.itemDesc = source.itemDesc;
        item.imgUrl = source.imgUrl;
        item.jumpUrl = source.jumpUrl;
        item.detailId = source.detailId;
        item.skipType = source.skipType;
        return item;
    }
};
