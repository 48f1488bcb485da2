#include "tests/fuzz/zlvfuzztarget.h"

#include "platform/channels/zlvcodecjson.h"
#include "platform/channels/zlvstandardmessagecodec.h"
#include "tests/fuzz/zlvfuzzjson.h"

// A message decodes or not; what decodes encodes to bytes that decode to the same bytes again.
ZLV_FUZZ_TARGET(codec_message) {
    const ZlvStandardMessageCodec &codec = ZlvStandardMessageCodec::instance();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto value = codec.decodeMessage(bytes);
    if (!value)
        return;
    const QByteArray encoded = codec.encodeMessage(*value);
    const auto again = codec.decodeMessage(encoded);
    ZLV_FUZZ_CHECK(again.has_value());
    ZLV_FUZZ_CHECK(codec.encodeMessage(*again) == encoded);
    (void)ZlvJsonText::compact(ZlvCodecJson::toJson(*value));
}
