#include "sections/core/uisection/mode/art/zlvartbannermodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using Json = nlohmann::ordered_json;

std::optional<ZlvArtBannerModel> ZlvArtBannerModel::fromJson(const Json &json) {
    const auto integer = zlvRequired<std::int64_t>();
    ZlvArtBannerModel r;
    ZlvJsonReader in(json);
    in.integer("pageNum", r.pageNum, integer);
    in.integer("pageSize", r.pageSize, integer);
    in.integer("totalPages", r.totalPages, integer);
    in.list<AllAdvList>("allAdvList", r.allAdvList, AllAdvList::fromJson, true);
    if (!in.ok())
        return std::nullopt;
    return r;
}

Json ZlvArtBannerModel::toJson() const {
    return Json{
        {"pageNum", pageNum},
        {"pageSize", pageSize},
        {"totalPages", totalPages},
        {"allAdvList", zlvRecordListJson(allAdvList)},
    };
}
