/*
 * Reads a layout block with its cards and optional image map, and writes it back under the same
 * keys.
 */
#include "account/mine/model/blocklist.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<BlockList> BlockList::fromJson(const ZlvJson &json) {
    const auto text = zlvRequired<QString>();
    BlockList r;
    ZlvJsonReader in(json);
    in.text("style", r.style, text);
    in.text("bgImage", r.bgImage, text);
    in.text("bgColor", r.bgColor, text);
    in.list<CardList>("cardList", r.cardList, &CardList::fromJson, true);
    in.object<ImageMap>("imageMap", r.imageMap, &ImageMap::fromJson, false);
    // Asked once after all the reads, so a single failed field discards the whole block and no
    // half-filled one gets out.
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson BlockList::toJson() const {
    return ZlvJson{
        {"style", W::text(style)},
        {"bgImage", W::text(bgImage)},
        {"bgColor", W::text(bgColor)},
        {"cardList", zlvRecordListJson(cardList)},
        {"imageMap", imageMap ? imageMap->toJson() : ZlvJson()},
    };
}
