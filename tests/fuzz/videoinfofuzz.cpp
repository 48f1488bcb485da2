/*
 * Reads a video record from JSON input and, only when that succeeds, writes it back and asks for
 * its duration.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "video/pages/model/videoinfo.h"

ZLV_FUZZ_TARGET(video_info) {
    const std::optional<ZlvJson> json = zlvFuzzJson(data, size);
    if (!json)
        return;
    if (const auto record = VideoInfo::fromJson(*json)) {
        (void)record->toJson();
        (void)record->duration();
    }
}
