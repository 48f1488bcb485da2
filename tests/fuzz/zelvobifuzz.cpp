/*
 * Reads one record from JSON input and, if it reads, writes it back to JSON.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "video/pages/model/zelvobi.h"

ZLV_FUZZ_TARGET(zelvo_bi) {
    const std::optional<ZlvJson> json = zlvFuzzJson(data, size);
    if (!json)
        return;
    if (const auto record = ZelvoBi::fromJson(*json)) {
        (void)record->toJson();
    }
}
