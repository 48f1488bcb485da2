/*
 * Parses the input once and tries it as a single banner, then as a body with a list under
 * merMallGoodsSectionList; a refusal by the first reader does not skip the second.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "app/pages/mall/model/zlvmallotherbannermodel.h"
#include "platform/json/zlvjsonreader.h"
#include "platform/services/zlvjsontext.h"

#include <string_view>

// One entry, or a response body holding a list of them.
ZLV_FUZZ_TARGET(mall_other_banner_model) {
    const auto json = ZlvJsonText::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!json)
        return;
    if (const auto record = ZlvMallOtherBannerModel::fromJson(*json))
        (void)record->mallHomeItem();
    if (const auto records = ZlvJsonReader::records<ZlvMallOtherBannerModel>(
            *json, "merMallGoodsSectionList", &ZlvMallOtherBannerModel::fromJson)) {
        (void)records;
    }
}
