/*
 * Parses the input as JSON, reads a video record from it and writes back any that results.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "video/pages/model/eduvideoinfo.h"

ZLV_FUZZ_TARGET(edu_video_info) {
    const std::optional<ZlvJson> json = zlvFuzzJson(data, size);
    if (!json)
        return;
    if (const auto record = EduVideoInfo::fromJson(*json)) {
        (void)record->toJson();
    }
}
