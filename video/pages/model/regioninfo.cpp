/*
 * Converts the region record to and from JSON, with absent fields staying distinguishable from
 * present ones.
 */
#include "video/pages/model/regioninfo.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<RegionInfo> RegionInfo::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    RegionInfo out;
    in.number("userRegionID", out.userRegionID);
    in.text("userRegionDetail", out.userRegionDetail);
    in.text("userRegionType", out.userRegionType);
    in.text("userRegionInfo", out.userRegionInfo);
    // One check covers all four reads, so a field the reader rejects gives no region rather than a
    // partly filled one.
    if (!in.ok())
        return std::nullopt;
    return out;
}

// Uses the same four keys as fromJson; a key changed in one place must change in the other.
ZlvJson RegionInfo::toJson() const {
    using W = ZlvJsonWriter;
    return ZlvJson{
        {"userRegionID", W::optionalNumber(userRegionID)},
        {"userRegionDetail", W::optionalText(userRegionDetail)},
        {"userRegionType", W::optionalText(userRegionType)},
        {"userRegionInfo", W::optionalText(userRegionInfo)},
    };
}
