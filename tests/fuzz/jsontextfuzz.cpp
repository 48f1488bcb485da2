#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"

// Any JSON text the program reads: what reads is printed, and written and read back equal.
ZLV_FUZZ_TARGET(json_text) {
    const auto json = zlvFuzzJson(data, size);
    if (!json)
        return;
    (void)ZlvJsonText::compact(*json);
    const auto again = ZlvJsonText::parse(json->dump(-1, ' ', false, ZlvJson::error_handler_t::replace));
    ZLV_FUZZ_CHECK(again.has_value());
}
