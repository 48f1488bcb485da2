/*
 * Reads a region record from JSON input and, only when it reads, writes it back to JSON.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "video/pages/model/regioninfo.h"

ZLV_FUZZ_TARGET(region_info) {
    const std::optional<ZlvJson> json = zlvFuzzJson(data, size);
    if (!json)
        return;
    if (const auto record = RegionInfo::fromJson(*json)) {
        (void)record->toJson();
    }
}
