/*
 * Takes JSON input through the result list reader and, if a record comes out, through its writer
 * too.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "video/pages/model/resultlistwrapper.h"

ZLV_FUZZ_TARGET(result_list_wrapper) {
    const std::optional<ZlvJson> json = zlvFuzzJson(data, size);
    if (!json)
        return;
    if (const auto record = ResultListWrapper::fromJson(*json)) {
        (void)record->toJson();
    }
}
