/*
 * Converts one card of a page block between JSON and a record. ZlvPageDataReader supplies the
 * per-kind reading of plain keys, while the nested work list goes through the underlying reader
 * with its own element converter. Child calls this conversion for its "blockItems", so a card that
 * cannot be read fails the block that holds it.
 */
#include "sections/core/uisection/mode/blockitem.h"

#include "platform/json/zlvjsonwriter.h"
#include "sections/core/uisection/mode/zlvpagedatareader.h"

using W = ZlvJsonWriter;

std::optional<BlockItem> BlockItem::fromJson(const ZlvJson &json) {
    BlockItem r;
    ZlvPageDataReader in(json);
    in.text("itemTitle", r.itemTitle);
    in.text("itemDesc", r.itemDesc);
    in.text("itemTag", r.itemTag);
    in.text("imgUrl", r.imgUrl);
    in.integer("imgWidth", r.imgWidth);
    in.integer("imgHeight", r.imgHeight);
    in.text("imgUrl2", r.imgUrl2);
    in.text("skipType", r.skipType);
    in.text("jumpUrl", r.jumpUrl);
    in.text("jumpParam", r.jumpParam);
    in.text("detailId", r.detailId);
    // Held as a JSON value, unlike the text keys around it, so code using it must check its type
    // first.
    in.any("advType", r.advType);
    // A missing key leaves the four-letter text "null" here, not an empty string, so isEmpty()
    // doesn't detect absence. The other textForm keys behave alike.
    in.textForm("actApply", r.actApply);
    in.text("score", r.score);
    in.text("applyUrl", r.applyUrl);
    in.text("applyNum", r.applyNum);
    in.textForm("actLive", r.actLive);
    in.text("advIndex", r.advIndex);
    in.textForm("oriPrice", r.oriPrice);
    in.textForm("perPrice", r.perPrice);
    in.textForm("playNumber", r.playNumber);
    in.textForm("videoType", r.videoType);
    // The final false makes the list optional, but an element that is present must still convert.
    in.reader().list<ActWorkRspDtoListElement>("actWorkRspDTOList", r.actWorkRspDTOList,
                                               ActWorkRspDtoListElement::fromJson, false);
    in.textForm("fareFree", r.fareFree);
    in.textForm("canApply", r.canApply);
    if (!in.ok())
        return std::nullopt;
    return r;
}

// Writes all the keys, even those the input lacked: a card read without "oriPrice" has the text
// "null" for it on output.
ZlvJson BlockItem::toJson() const {
    return ZlvJson{
        {"itemTitle", W::text(itemTitle)},
        {"itemDesc", W::text(itemDesc)},
        {"itemTag", W::text(itemTag)},
        {"imgUrl", W::text(imgUrl)},
        {"imgWidth", imgWidth},
        {"imgHeight", imgHeight},
        {"imgUrl2", W::text(imgUrl2)},
        {"skipType", W::text(skipType)},
        {"jumpUrl", W::text(jumpUrl)},
        {"jumpParam", W::text(jumpParam)},
        {"detailId", W::text(detailId)},
        {"advType", advType},
        {"actApply", W::text(actApply)},
        {"score", W::text(score)},
        {"applyUrl", W::text(applyUrl)},
        {"applyNum", W::text(applyNum)},
        {"actLive", W::text(actLive)},
        {"advIndex", W::text(advIndex)},
        {"oriPrice", W::text(oriPrice)},
        {"perPrice", W::text(perPrice)},
        {"playNumber", W::text(playNumber)},
        {"videoType", W::text(videoType)},
        {"actWorkRspDTOList", zlvRecordListJson(actWorkRspDTOList)},
        {"fareFree", W::text(fareFree)},
        {"canApply", W::text(canApply)},
    };
}
