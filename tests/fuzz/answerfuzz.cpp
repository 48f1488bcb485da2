#include "tests/fuzz/zlvfuzztarget.h"

#include "network/core/zlvanswer.h"
#include "tests/fuzz/zlvfuzzjson.h"

#include <array>

namespace {
constexpr std::array<int, 9> kStatuses = {200, 201, 204, 299, 301, 401, 404, 500, 503};
constexpr std::array<const char *, 7> kContentTypes = {
    "application/json; charset=utf-8", "application/json",          "text/json",
    "application/problem+json",        "text/plain; charset=utf-8", "",
    "APPLICATION/JSON ; x=1"};
} // namespace

// The pipeline's handling of an answer that arrived: the first byte picks the status, the second
// the content type, the rest is the body. The response goes on as the callers use it.
ZLV_FUZZ_TARGET(answer) {
    if (size < 2)
        return;
    const int status = kStatuses[data[0] % kStatuses.size()];
    const QByteArray contentType(kContentTypes[data[1] % kContentTypes.size()]);
    const ZLVAnswer answer = ZLVAnswer::read(
        status, contentType, QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2)));
    ZLV_FUZZ_CHECK(answer.response.has_value() == answer.failure.isEmpty());
    if (!answer.response)
        return;
    ZLV_FUZZ_CHECK(status >= 200 && status <= 299);
    (void)ZlvJsonText::compact(answer.response->envelopeBody());
    (void)ZlvJsonText::compact(answer.response->data);
}
