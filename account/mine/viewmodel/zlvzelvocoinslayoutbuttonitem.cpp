/*
 * Picks one card out of a layout by block and card position, copying its image and target. With
 * three blocks, (1, 0) gives the first card of the second block and (3, 0) gives nothing.
 */
#include "account/mine/viewmodel/zlvzelvocoinslayoutbuttonitem.h"

std::optional<ZLVZelvoCoinsLayoutButtonItem>
ZLVZelvoCoinsLayoutButtonItem::fromLayout(const ZlvZelvoCoinsbgModel &layout, std::size_t block,
                                          std::size_t card) {
    if (block >= layout.blockList.size())
        return std::nullopt;
    const auto &cards = layout.blockList[block].cardList;
    if (card >= cards.size())
        return std::nullopt;
    return ZLVZelvoCoinsLayoutButtonItem{cards[card].image, cards[card].eventTarget};
}
