/*
 * Takes JSON input through the result reader and, if a record comes out, through its writer.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "video/pages/model/resultwrapper.h"

ZLV_FUZZ_TARGET(result_wrapper) {
    const std::optional<ZlvJson> json = zlvFuzzJson(data, size);
    if (!json)
        return;
    if (const auto record = ResultWrapper::fromJson(*json)) {
        (void)record->toJson();
    }
}
