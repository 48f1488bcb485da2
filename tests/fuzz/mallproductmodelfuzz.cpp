/*
 * Gives the same JSON value to the single-record reader and then to the list reader, which looks
 * under the key list; neither outcome is checked, so refused input is as good as accepted.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "app/pages/mall/model/zlvmallproductmodel.h"
#include "platform/json/zlvjsonreader.h"
#include "platform/services/zlvjsontext.h"

#include <string_view>

// One entry, or a response body holding a list of them.
ZLV_FUZZ_TARGET(mall_product_model) {
    const auto json = ZlvJsonText::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!json)
        return;
    if (const auto record = ZlvMallProductModel::fromJson(*json))
        (void)record->mallHomeItem();
    if (const auto records =
            ZlvJsonReader::records<ZlvMallProductModel>(*json, "list", &ZlvMallProductModel::fromJson)) {
        (void)records;
    }
}
