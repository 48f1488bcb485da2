/*
 * Converts a recommendation entry between JSON and a record, and makes a display item from it.
 * fromJson sends each key through one reader, with a rule saying whether the key is required or
 * has a fallback, and asks for the overall result at the end. toJson writes the keys back in the
 * order they were read, so a key added to one belongs at the same place in the other. The display
 * item draws on two of the fields.
 */
#include "app/pages/mall/model/zlvmallhomerecmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<ZlvMallHomeRecModel> ZlvMallHomeRecModel::fromJson(const ZlvJson &json) {
    ZlvJsonReader reader(json);
    ZlvMallHomeRecModel m;
    // The three rules shared by most reads below: null for values of any kind, a must-have text,
    // and a text that falls back to empty.
    const auto none = zlvOr<ZlvJson>(nullptr);
    const auto required = zlvRequired<QString>();
    const auto empty = zlvOr(QString());
    reader.any("modifyTime", m.modifyTime, none);
    reader.any("createTime", m.createTime, none);
    // The entry's own id may be missing, while itemId, which the display item uses, is required.
    reader.text("id", m.id, empty);
    reader.text("recPosition", m.recPosition, required);
    reader.text("title", m.title, required);
    reader.text("descript", m.descript, empty);
    reader.any("tag", m.tag, none);
    reader.text("skipType", m.skipType, required);
    reader.text("resourceId", m.resourceId, required);
    reader.text("imgUrl", m.imgUrl, required);
    reader.text("itemId", m.itemId, required);
    reader.text("customImgResid", m.customImgResid, required);
    reader.text("customImgUrl", m.customImgUrl, required);
    reader.any("customImgWidth", m.customImgWidth, none);
    reader.any("customImgHeight", m.customImgHeight, none);
    // Dates are parsed into ZlvDateTime rather than held as text, so toJson has to format them
    // again with W::date.
    reader.date("upDate", m.upDate, zlvRequired<ZlvDateTime>());
    reader.date("downDate", m.downDate, zlvRequired<ZlvDateTime>());
    reader.text("sort", m.sort, required);
    reader.text("positionCode", m.positionCode, required);
    reader.text("program", m.program, required);
    reader.text("skipCode", m.skipCode, required);
    reader.text("skipName", m.skipName, required);
    reader.text("extendedField1", m.extendedField1, empty);
    reader.text("extendedField2", m.extendedField2, empty);
    reader.text("extendedField3", m.extendedField3, empty);
    reader.text("extendedField4", m.extendedField4, empty);
    // Unlike the other values of any kind, this one falls back to an empty text instead of null,
    // in line with the four text fields before it.
    reader.any("extendedField5", m.extendedField5, zlvOr<ZlvJson>(""));
    reader.integer("platType", m.platType, zlvRequired<std::int64_t>());
    reader.any("resId", m.resId, none);
    reader.any("coverUrl", m.coverUrl, none);
    reader.any("videoId", m.videoId, none);
    reader.text("videoType", m.videoType, empty);
    reader.integer("advType", m.advType, zlvRequired<std::int64_t>());
    reader.text("advIndex", m.advIndex, required);
    // A single failed required key discards the whole entry, even one that mallHomeItem does not
    // use, such as advIndex.
    if (!reader.ok())
        return std::nullopt;
    return m;
}

ZlvJson ZlvMallHomeRecModel::toJson() const {
    using W = ZlvJsonWriter;
    ZlvJson json = ZlvJson::object();
    // Values held as ZlvJson are assigned directly and keep the kind they came with. A key that
    // was absent is still written, with its fallback: a missing tag comes out as null.
    json["modifyTime"] = modifyTime;
    json["createTime"] = createTime;
    json["id"] = W::text(id);
    json["recPosition"] = W::text(recPosition);
    json["title"] = W::text(title);
    json["descript"] = W::text(descript);
    json["tag"] = tag;
    json["skipType"] = W::text(skipType);
    json["resourceId"] = W::text(resourceId);
    json["imgUrl"] = W::text(imgUrl);
    json["itemId"] = W::text(itemId);
    json["customImgResid"] = W::text(customImgResid);
    json["customImgUrl"] = W::text(customImgUrl);
    json["customImgWidth"] = customImgWidth;
    json["customImgHeight"] = customImgHeight;
    json["upDate"] = W::date(upDate);
    json["downDate"] = W::date(downDate);
    json["sort"] = W::text(sort);
    json["positionCode"] = W::text(positionCode);
    json["program"] = W::text(program);
    json["skipCode"] = W::text(skipCode);
    json["skipName"] = W::text(skipName);
    json["extendedField1"] = W::text(extendedField1);
    json["extendedField2"] = W::text(extendedField2);
    json["extendedField3"] = W::text(extendedField3);
    json["extendedField4"] = W::text(extendedField4);
    json["extendedField5"] = extendedField5;
    json["platType"] = platType;
    json["resId"] = resId;
    json["coverUrl"] = coverUrl;
    json["videoId"] = videoId;
    json["videoType"] = W::text(videoType);
    json["advType"] = advType;
    json["advIndex"] = W::text(advIndex);
    return json;
}

std::shared_ptr<ZLVMallHomeItem> ZlvMallHomeRecModel::mallHomeItem() const {
    auto item = std::make_shared<ZLVMallHomeItem>();
    // Takes itemId and customImgUrl, not the similarly named id and imgUrl of the same entry.
    item->id = itemId;
    item->name = QString();
    item->image = customImgUrl;
    return item;
}
