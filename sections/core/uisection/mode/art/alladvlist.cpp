/*
 * Converts one banner entry between JSON and its struct. fromJson() reads each key with a rule for
 * its kind, and the result is given out only if the reader reports success after the last key;
 * toJson() writes the same keys, with text and dates converted by the writer. The key lists of the
 * two methods must be kept in step by hand.
 */
#include "sections/core/uisection/mode/art/alladvlist.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<AllAdvList> AllAdvList::fromJson(const ZlvJson &json) {
    // The rules are built once and shared by the reads below. `text` and `date` name only a type,
    // whereas `optionalText` and `emptyText` each carry the value to use instead, an empty one.
    const auto text = zlvRequired<QString>();
    const auto optionalText = zlvOr(QString());
    const auto date = zlvRequired<ZlvDateTime>();
    const auto emptyText = zlvOr(ZlvJson(""));
    AllAdvList r;
    ZlvJsonReader in(json);
    // anyAsIs() is given no rule, so a field read this way keeps its JSON value, and null when the
    // key is absent.
    in.anyAsIs("modifyTime", r.modifyTime);
    in.anyAsIs("createTime", r.createTime);
    in.text("id", r.id, text);
    in.text("recPosition", r.recPosition, text);
    in.text("title", r.title, text);
    in.text("descript", r.descript, text);
    in.anyAsIs("tag", r.tag);
    in.text("skipType", r.skipType, text);
    in.text("resourceId", r.resourceId, text);
    in.text("imgUrl", r.imgUrl, text);
    in.text("itemId", r.itemId, text);
    in.text("customImgResid", r.customImgResid, text);
    in.text("customImgUrl", r.customImgUrl, text);
    in.date("upDate", r.upDate, date);
    in.date("downDate", r.downDate, date);
    in.text("sort", r.sort, text);
    in.text("positionCode", r.positionCode, text);
    in.text("program", r.program, text);
    in.text("skipCode", r.skipCode, text);
    in.text("skipName", r.skipName, text);
    // The five extended fields and "videoType" take the rule with a default, unlike the other
    // texts, so entries may come without them.
    in.text("extendedField1", r.extendedField1, optionalText);
    in.text("extendedField2", r.extendedField2, optionalText);
    in.text("extendedField3", r.extendedField3, optionalText);
    in.text("extendedField4", r.extendedField4, optionalText);
    in.text("extendedField5", r.extendedField5, optionalText);
    in.integer("platType", r.platType, zlvRequired<std::int64_t>());
    in.anyAsIs("resId", r.resId);
    // The default matches the member initialisers, so a missing cover or video id is an empty JSON
    // string, while "resId" just above stays null.
    in.any("coverUrl", r.coverUrl, emptyText);
    in.any("videoId", r.videoId, emptyText);
    in.text("videoType", r.videoType, optionalText);
    // Checked once for all keys, before `r` is returned: a single failed read rejects the whole
    // entry.
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson AllAdvList::toJson() const {
    // JSON values and the integer are stored directly, so a null "tag" is written as null rather
    // than dropped.
    return ZlvJson{
        {"modifyTime", modifyTime},
        {"createTime", createTime},
        {"id", W::text(id)},
        {"recPosition", W::text(recPosition)},
        {"title", W::text(title)},
        {"descript", W::text(descript)},
        {"tag", tag},
        {"skipType", W::text(skipType)},
        {"resourceId", W::text(resourceId)},
        {"imgUrl", W::text(imgUrl)},
        {"itemId", W::text(itemId)},
        {"customImgResid", W::text(customImgResid)},
        {"customImgUrl", W::text(customImgUrl)},
        {"upDate", W::date(upDate)},
        {"downDate", W::date(downDate)},
        {"sort", W::text(sort)},
        {"positionCode", W::text(positionCode)},
        {"program", W::text(program)},
        {"skipCode", W::text(skipCode)},
        {"skipName", W::text(skipName)},
        {"extendedField1", W::text(extendedField1)},
        {"extendedField2", W::text(extendedField2)},
        {"extendedField3", W::text(extendedField3)},
        {"extendedField4", W::text(extendedField4)},
        {"extendedField5", W::text(extendedField5)},
        {"platType", platType},
        {"resId", resId},
        {"coverUrl", coverUrl},
        {"videoId", videoId},
        {"videoType", W::text(videoType)},
    };
}
