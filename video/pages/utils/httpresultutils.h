#pragma once

#include "network/core/zlvresponse.h"
#include "video/pages/model/videoresult.h"

#include <optional>

// The envelope rule of the video requests: an answer whose "msgCd" ends in "00000" yields its
// "body" (which may be null); any other answer is a NetworkException with the envelope's code and
// message, and no answer at all a failed request.
class HttpResultUtils final {
public:
    HttpResultUtils() = delete;
    [[nodiscard]] static VideoResult<ZlvJson> getBody(const std::optional<ZLVResponse> &response);
    // The same rule over decoded answer data.
    [[nodiscard]] static VideoResult<ZlvJson> getBody(const ZlvJson &data);
    // The same, the body moved out of `data` rather than copied.
    [[nodiscard]] static VideoResult<ZlvJson> getBody(ZlvJson &&data);
};
