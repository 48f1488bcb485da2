/*
 * Decodes arbitrary bytes as a method call and, if that succeeds, checks that encoding and
 * decoding it again is stable.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "platform/channels/zlvstandardmethodcodec.h"
#include "tests/fuzz/zlvfuzzjson.h"

ZLV_FUZZ_TARGET(codec_method_call) {
    const ZlvStandardMethodCodec &codec = ZlvStandardMethodCodec::instance();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto call = codec.decodeMethodCall(bytes);
    if (!call)
        return;
    const QByteArray encoded = codec.encodeMethodCall(*call);
    const auto again = codec.decodeMethodCall(encoded);
    ZLV_FUZZ_CHECK(again.has_value() && again->method == call->method);
    // Compared with the first encoding, not the input; this also covers the arguments.
    ZLV_FUZZ_CHECK(codec.encodeMethodCall(*again) == encoded);
}
