/*
 * Converts one page of organisations between JSON and a record, leaving each entry to
 * ZlvArtOrgListModel in both directions.
 */
#include "sections/core/uisection/mode/art/zlvartsearchmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<ZlvArtSearchModel> ZlvArtSearchModel::fromJson(const ZlvJson &json) {
    const auto integer = zlvRequired<std::int64_t>();
    ZlvArtSearchModel r;
    ZlvJsonReader in(json);
    in.integer("pageNum", r.pageNum, integer);
    in.integer("pageCount", r.pageCount, integer);
    // The final true makes the list itself required, so a page without "orgList" gives no record.
    in.list<ZlvArtOrgListModel>("orgList", r.orgList, ZlvArtOrgListModel::fromJson, true);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvArtSearchModel::toJson() const {
    return ZlvJson{
        {"pageNum", pageNum},
        {"pageCount", pageCount},
        {"orgList", zlvRecordListJson(orgList)},
    };
}
