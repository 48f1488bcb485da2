#include "tests/fuzz/zlvfuzztarget.h"

#include "platform/channels/zlvcodecjson.h"
#include "platform/channels/zlvstandardmessagecodec.h"
#include "tests/fuzz/zlvfuzzjson.h"

// A JSON value sent over a channel: it becomes a message that decodes and encodes to the same
// bytes again, and comes back as JSON.
ZLV_FUZZ_TARGET(json_channel) {
    const auto json = zlvFuzzJson(data, size);
    if (!json)
        return;
    const ZlvStandardMessageCodec &codec = ZlvStandardMessageCodec::instance();
    const QByteArray message = codec.encodeMessage(ZlvCodecJson::fromJson(*json));
    const auto decoded = codec.decodeMessage(message);
    ZLV_FUZZ_CHECK(decoded.has_value());
    ZLV_FUZZ_CHECK(codec.encodeMessage(*decoded) == message);
    (void)ZlvCodecJson::toJson(*decoded);
}
