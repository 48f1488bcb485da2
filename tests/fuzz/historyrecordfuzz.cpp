#include "tests/fuzz/zlvfuzztarget.h"

#include "sections/core/uisection/mode/zlvvideoclarity.h"
#include "sections/core/uisection/mode/zlvvideohistorymodel.h"
#include "tests/fuzz/zlvfuzzjson.h"

// The watch-history entry and the play address of a clarity.
ZLV_FUZZ_TARGET(history_record) {
    const auto json = zlvFuzzJson(data, size);
    if (!json)
        return;
    zlvFuzzRecord<ZlvVideoHistoryModel>(*json);
    zlvFuzzRecord<zlvsections::ZlvVideoClarity>(*json);
}
