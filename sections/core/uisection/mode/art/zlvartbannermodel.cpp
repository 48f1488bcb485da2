/*
 * Converts one page of art banners between JSON and a record; fromJson passes each list element to
 * AllAdvList::fromJson, and toJson writes the same four keys back.
 */
#include "sections/core/uisection/mode/art/zlvartbannermodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<ZlvArtBannerModel> ZlvArtBannerModel::fromJson(const ZlvJson &json) {
    const auto integer = zlvRequired<std::int64_t>();
    ZlvArtBannerModel r;
    ZlvJsonReader in(json);
    in.integer("pageNum", r.pageNum, integer);
    in.integer("pageSize", r.pageSize, integer);
    in.integer("totalPages", r.totalPages, integer);
    in.list<AllAdvList>("allAdvList", r.allAdvList, AllAdvList::fromJson, true);
    // Tested once after the last read, so a page with a bad key is dropped whole, not returned
    // half filled.
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvArtBannerModel::toJson() const {
    return ZlvJson{
        {"pageNum", pageNum},
        {"pageSize", pageSize},
        {"totalPages", totalPages},
        {"allAdvList", zlvRecordListJson(allAdvList)},
    };
}
