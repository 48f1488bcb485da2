#pragma once

#include <cstdint>
#include <optional>

// Why a request yielded no response, for the few callers that act on more than the pipeline's
// toast.
struct ZLVRequestFailure {
    // The HTTP status of an error answer; 0 when none came (no connection, a time-out, an answer
    // past the size limit) or when a 2xx answer could not be read.
    int status = 0;
    // The integer "result" of an error answer's JSON body.
    std::optional<std::int64_t> result;

    // The service refused the session token the request carried: HTTP 401 with {"result": 401}.
    [[nodiscard]] bool rejectsToken() const { return status == 401 && result == 401; }
};
