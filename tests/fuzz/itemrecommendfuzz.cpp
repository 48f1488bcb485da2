/*
 * Reads a recommendation from parsed JSON and, when one results, runs both its writer and its
 * duration calculation.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "video/pages/model/itemrecommend.h"

ZLV_FUZZ_TARGET(item_recommend) {
    const std::optional<ZlvJson> json = zlvFuzzJson(data, size);
    if (!json)
        return;
    if (const auto record = ItemRecommend::fromJson(*json)) {
        (void)record->toJson();
        (void)record->duration();
    }
}
