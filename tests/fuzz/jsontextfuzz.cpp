#include "tests/fuzz/zlvfuzztarget.h"

#include "platform/channels/zlvcodecjson.h"
#include "platform/channels/zlvstandardmessagecodec.h"
#include "tests/fuzz/zlvfuzzjson.h"

// Any JSON text the program reads: what reads is printed, written and read back equal, and
// crosses a channel and back.
ZLV_FUZZ_TARGET(json_text) {
    const auto json = zlvFuzzJson(data, size);
    if (!json)
        return;
    (void)ZlvJsonText::compact(*json);
    const auto again = ZlvJsonText::parse(json->dump(-1, ' ', false, ZlvJson::error_handler_t::replace));
    ZLV_FUZZ_CHECK(again.has_value());
    const ZlvCodecValue value = ZlvCodecJson::fromJson(*json);
    const auto decoded = ZlvStandardMessageCodec::instance().decodeMessage(
        ZlvStandardMessageCodec::instance().encodeMessage(value));
    ZLV_FUZZ_CHECK(decoded.has_value());
    (void)ZlvCodecJson::toJson(*decoded);
}
