/*
 * Converts one work record between JSON and its struct. fromJson() starts from the struct's
 * defaults, passes each key with its target field to one reader, and asks that reader for success
 * at the end; toJson() writes the same keys back. A new field therefore needs a line in both
 * methods, while the defaulted comparison picks it up by itself.
 */
#include "sections/core/uisection/mode/actworkrspdtolistelement.h"

#include "platform/json/zlvjsonwriter.h"
#include "sections/core/uisection/mode/zlvpagedatareader.h"

using W = ZlvJsonWriter;

std::optional<ActWorkRspDtoListElement> ActWorkRspDtoListElement::fromJson(const ZlvJson &json) {
    ActWorkRspDtoListElement r;
    ZlvPageDataReader in(json);
    in.text("workId", r.workId);
    in.text("resourceId", r.resourceId);
    in.text("resourceUrl", r.resourceUrl);
    in.text("title", r.title);
    in.text("watermarkName", r.watermarkName);
    in.integer("watermarkType", r.watermarkType);
    in.text("watermarkIcon", r.watermarkIcon);
    in.text("id", r.id);
    in.text("worksId", r.worksId);
    in.text("actId", r.actId);
    // Fields read with any() stay JSON values instead of being fixed to one C++ type, which is why
    // toJson() can put them back without a conversion.
    in.any("worksStatus", r.worksStatus);
    in.textForm("content", r.content);
    in.any("comments", r.comments);
    in.any("likeStatus", r.likeStatus);
    in.any("likes", r.likes);
    in.any("followStatus", r.followStatus);
    in.any("playNum", r.playNum);
    in.integer("isVip", r.isVip);
    in.any("videoWidth", r.videoWidth);
    in.any("videoHeight", r.videoHeight);
    in.text("zelId", r.zelId);
    in.text("userId", r.userId);
    in.text("userName", r.userName);
    in.text("userIcon", r.userIcon);
    in.any("isXsd", r.isXsd);
    in.any("note", r.note);
    in.any("musicInfo", r.musicInfo);
    in.text("goodsInfo", r.goodsInfo);
    // One check after all reads covers every key: a failure gives no element at all, so callers
    // never see a partly filled one.
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ActWorkRspDtoListElement::toJson() const {
    // QString fields pass through W::text(); integers and JSON values go in as they are. Even
    // fields left at their defaults are written, so the output has the full set of keys.
    return ZlvJson{
        {"workId", W::text(workId)},
        {"resourceId", W::text(resourceId)},
        {"resourceUrl", W::text(resourceUrl)},
        {"title", W::text(title)},
        {"watermarkName", W::text(watermarkName)},
        {"watermarkType", watermarkType},
        {"watermarkIcon", W::text(watermarkIcon)},
        {"id", W::text(id)},
        {"worksId", W::text(worksId)},
        {"actId", W::text(actId)},
        {"worksStatus", worksStatus},
        {"content", W::text(content)},
        {"comments", comments},
        {"likeStatus", likeStatus},
        {"likes", likes},
        {"followStatus", followStatus},
        {"playNum", playNum},
        {"isVip", isVip},
        {"videoWidth", videoWidth},
        {"videoHeight", videoHeight},
        {"zelId", W::text(zelId)},
        {"userId", W::text(userId)},
        {"userName", W::text(userName)},
        {"userIcon", W::text(userIcon)},
        {"isXsd", isXsd},
        {"note", note},
        {"musicInfo", musicInfo},
        {"goodsInfo", W::text(goodsInfo)},
    };
}
