/*
 * Parses the input as JSON, reads one record from it and writes that record out again, comparing
 * nothing.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "video/pages/model/mergoodsofknowledge.h"

ZLV_FUZZ_TARGET(mer_goods_of_knowledge) {
    const std::optional<ZlvJson> json = zlvFuzzJson(data, size);
    if (!json)
        return;
    if (const auto record = MerGoodsOfKnowledge::fromJson(*json)) {
        (void)record->toJson();
    }
}
