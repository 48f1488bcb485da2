/*
 * Hands one parsed JSON value to two readers in turn, first as a single record and then as a body
 * with a list; results are dropped, so a run fails only by crashing or hanging.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "app/pages/mall/model/zlvmallhomenavimodel.h"
#include "platform/json/zlvjsonreader.h"
#include "platform/services/zlvjsontext.h"

#include <string_view>

// One entry, or a response body holding a list of them.
ZLV_FUZZ_TARGET(mall_home_navi_model) {
    const auto json = ZlvJsonText::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!json)
        return;
    if (const auto record = ZlvMallHomeNaviModel::fromJson(*json))
        (void)record->mallHomeItem(true);
    // Tried whether or not the single read gave a record.
    if (const auto records = ZlvJsonReader::records<ZlvMallHomeNaviModel>(*json, "chantCategoryList",
                                                                          &ZlvMallHomeNaviModel::fromJson)) {
        for (const auto &record : *records)
            (void)record.toJson().dump();
    }
}
