/*
 * Converts a coins page layout between JSON and its record. Reading passes down through BlockList
 * to CardList, and a failure at the bottom travels back up as an empty result, so one bad card
 * costs the whole layout.
 */
#include "account/mine/model/zlvzelvocoinsbgmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<ZlvZelvoCoinsbgModel> ZlvZelvoCoinsbgModel::fromJson(const ZlvJson &json) {
    // The two rules are made once and passed to the fields, so texts and integers are each held to
    // the same demand.
    const auto text = zlvRequired<QString>();
    const auto integer = zlvRequired<std::int64_t>();
    ZlvZelvoCoinsbgModel r;
    ZlvJsonReader in(json);
    in.integer("createTime", r.createTime, integer);
    in.integer("updateTime", r.updateTime, integer);
    in.text("id", r.id, text);
    in.text("pageId", r.pageId, text);
    in.text("title", r.title, text);
    in.text("bgImageTop", r.bgImageTop, text);
    in.text("bgImageBottom", r.bgImageBottom, text);
    in.text("bgColor", r.bgColor, text);
    in.integer("paddingTop", r.paddingTop, integer);
    in.integer("paddingBottom", r.paddingBottom, integer);
    in.text("shareTitle", r.shareTitle, text);
    in.text("shareDesc", r.shareDesc, text);
    in.text("shareCover", r.shareCover, text);
    in.text("shareUrl", r.shareUrl, text);
    in.text("shareBtnColor", r.shareBtnColor, text);
    in.list<BlockList>("blockList", r.blockList, &BlockList::fromJson, true);
    // The reads run on after a failure and the verdict is taken here. A layout without paddingTop
    // therefore gives nothing, not a layout with the member's default 0.
    if (!in.ok())
        return std::nullopt;
    return r;
}

// Must name the same keys as fromJson(), since a key left out here would make the written layout
// unreadable there.
ZlvJson ZlvZelvoCoinsbgModel::toJson() const {
    return ZlvJson{
        {"createTime", createTime},
        {"updateTime", updateTime},
        {"id", W::text(id)},
        {"pageId", W::text(pageId)},
        {"title", W::text(title)},
        {"bgImageTop", W::text(bgImageTop)},
        {"bgImageBottom", W::text(bgImageBottom)},
        {"bgColor", W::text(bgColor)},
        {"paddingTop", paddingTop},
        {"paddingBottom", paddingBottom},
        {"shareTitle", W::text(shareTitle)},
        {"shareDesc", W::text(shareDesc)},
        {"shareCover", W::text(shareCover)},
        {"shareUrl", W::text(shareUrl)},
        {"shareBtnColor", W::text(shareBtnColor)},
        {"blockList", zlvRecordListJson(blockList)},
    };
}
