#pragma once

#include "network/core/zlvresponse.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// What the pipeline makes of one answer that arrived whole: the response handed to the caller, or
// the failure it reports. It needs no network reply, so it is tested and fuzzed directly.
class ZLVAnswer final {
public:
    // The largest answer the pipeline reads; a larger one fails like a broken one (the pipeline
    // also stops receiving as soon as the answer grows past it).
    static constexpr qsizetype kMaxBytes = 128 * 1024 * 1024;

    // `status` is the HTTP status. A status from 200 to 299 gives the response: `data` is the body
    // read as JSON when the content type declares JSON (an empty body stays null), otherwise the
    // body text. JSON that does not read, an answer past kMaxBytes and any other status give a
    // failure; the failure of an error status carries the integer "result" of its body.
    [[nodiscard]] static ZLVAnswer read(int status, const QByteArray &contentType, const QByteArray &body);
    [[nodiscard]] static bool isJsonContentType(const QByteArray &contentType);

    std::optional<ZLVResponse> response;
    // Why the answer failed (empty when it did not), for the console line.
    QString failure;
    // The integer "result" of a failure's JSON body (401: not logged in).
    std::optional<std::int64_t> result;
};
