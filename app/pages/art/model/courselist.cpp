/*
 * Converts a course between JSON and its record, using the same key names in both directions. Each
 * field is read with a rule for a missing value: most are required, two texts fall back to "", and
 * one value is taken as it is. Problems are gathered in the reader and checked once at the end, so
 * a caller gets either a complete course or nothing.
 */
#include "app/pages/art/model/courselist.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<CourseList> CourseList::fromJson(const ZlvJson &json) {
    // Shared rules for the required texts and integers; a field that may be missing passes its own
    // fallback instead.
    const auto text = zlvRequired<QString>();
    const auto integer = zlvRequired<std::int64_t>();
    CourseList r;
    ZlvJsonReader in(json);
    in.integer("id", r.id, integer);
    in.integer("orgId", r.orgId, integer);
    in.text("title", r.title, text);
    in.text("intro", r.intro, text);
    in.text("cover", r.cover, text);
    in.decimal("price", r.price, zlvRequired<double>());
    in.real("originPrice", r.originPrice, zlvRequired<double>());
    in.text("onlineTime", r.onlineTime, text);
    // May be missing: a course without it still reads and gets "", whereas one without
    // "onlineTime" is refused.
    in.text("offlineTime", r.offlineTime, zlvOr(QString()));
    in.text("detailDesc", r.detailDesc, text);
    in.text("markSchoolAge", r.markSchoolAge, text);
    in.text("markApplicableStage", r.markApplicableStage, text);
    in.text("markClassHours", r.markClassHours, text);
    in.text("markClassType", r.markClassType, zlvOr(QString()));
    in.integer("sort", r.sort, integer);
    in.text("status", r.status, text);
    in.text("recommendFlag", r.recommendFlag, text);
    in.text("createBy", r.createBy, text);
    in.text("createTime", r.createTime, text);
    in.text("updateBy", r.updateBy, text);
    in.text("updateTime", r.updateTime, text);
    in.text("delFlag", r.delFlag, text);
    // Kept as raw JSON with no type demanded, so a number and a text both pass and toJson writes
    // the value back unchanged.
    in.anyAsIs("yearSoldCount", r.yearSoldCount);
    in.text("courseLabel", r.courseLabel, text);
    // The only check of the reads above; a single failed required field discards the whole record,
    // including what was already filled in.
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson CourseList::toJson() const {
    using W = ZlvJsonWriter;
    // Writes every field, even those that were missing on input: an absent "markClassType" comes
    // out as an empty text and an absent "yearSoldCount" as null.
    return ZlvJson{
        {"id", id},
        {"orgId", orgId},
        {"title", W::text(title)},
        {"intro", W::text(intro)},
        {"cover", W::text(cover)},
        {"price", price},
        {"originPrice", originPrice},
        {"onlineTime", W::text(onlineTime)},
        {"offlineTime", W::text(offlineTime)},
        {"detailDesc", W::text(detailDesc)},
        {"markSchoolAge", W::text(markSchoolAge)},
        {"markApplicableStage", W::text(markApplicableStage)},
        {"markClassHours", W::text(markClassHours)},
        {"markClassType", W::text(markClassType)},
        {"sort", sort},
        {"status", W::text(status)},
        {"recommendFlag", W::text(recommendFlag)},
        {"createBy", W::text(createBy)},
        {"createTime", W::text(createTime)},
        {"updateBy", W::text(updateBy)},
        {"updateTime", W::text(updateTime)},
        {"delFlag", W::text(delFlag)},
        {"yearSoldCount", yearSoldCount},
        {"courseLabel", W::text(courseLabel)},
    };
}
