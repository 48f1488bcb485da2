#include "tests/fuzz/zlvfuzztarget.h"

#include "platform/channels/zlvstandardmethodcodec.h"
#include "tests/fuzz/zlvfuzzjson.h"

// Any reply decodes to a success, an error or the malformed-envelope error; never a crash.
ZLV_FUZZ_TARGET(codec_envelope) {
    const ZlvStandardMethodCodec &codec = ZlvStandardMethodCodec::instance();
    const ZlvMethodResponse response =
        codec.decodeEnvelope(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (response.kind == ZlvMethodResponse::Kind::success)
        (void)codec.encodeSuccessEnvelope(response.value);
    else if (response.kind == ZlvMethodResponse::Kind::error)
        (void)codec.encodeErrorEnvelope(response.errorCode, response.errorMessage, response.errorDetails);
}
