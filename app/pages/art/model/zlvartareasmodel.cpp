/*
 * Converts one district record to and from JSON. Reading takes all six keys through one reader and
 * judges the result once at the end: a bad id or area text gives nullopt, while a missing time
 * becomes an empty string. Writing puts out all six keys.
 */
#include "app/pages/art/model/zlvartareasmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<ZlvArtAreasModel> ZlvArtAreasModel::fromJson(const ZlvJson &json) {
    const auto text = zlvRequired<QString>();
    ZlvArtAreasModel r;
    ZlvJsonReader in(json);
    in.text("modifyTime", r.modifyTime, zlvOr(QString()));
    in.text("createTime", r.createTime, zlvOr(QString()));
    in.integer("id", r.id, zlvRequired<std::int64_t>());
    in.text("areaid", r.areaid, text);
    in.text("area", r.area, text);
    in.text("cityid", r.cityid, text);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvArtAreasModel::toJson() const {
    using W = ZlvJsonWriter;
    return ZlvJson{
        {"modifyTime", W::text(modifyTime)},
        {"createTime", W::text(createTime)},
        {"id", id},
        {"areaid", W::text(areaid)},
        {"area", W::text(area)},
        {"cityid", W::text(cityid)},
    };
}
