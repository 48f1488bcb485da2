#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "video/pages/model/httpresult.h"
#include "video/pages/utils/httpresultutils.h"

// The envelope record and the envelope rule every video answer passes through.
ZLV_FUZZ_TARGET(http_result) {
    const std::optional<ZlvJson> json = zlvFuzzJson(data, size);
    if (!json)
        return;
    if (const auto record = HttpResult::fromJson(*json))
        (void)record->toJson();
    (void)HttpResultUtils::getBody(*json);
}
