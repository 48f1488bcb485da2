#include "video/pages/utils/httpresultutils.h"

#include "video/pages/model/httpresult.h"

#include <utility>

VideoResult<ZlvJson> HttpResultUtils::getBody(const std::optional<ZLVResponse> &response) {
    if (!response)
        return VideoFailure::noResponse();
    return getBody(response->data);
}

VideoResult<ZlvJson> HttpResultUtils::getBody(const ZlvJson &data) {
    std::optional<HttpResult> envelope = HttpResult::fromJson(data);
    if (!envelope)
        return VideoFailure::unreadable();
    // Moved out: a body may hold a list of 100,000 entries.
    if (envelope->msgCd && envelope->msgCd->endsWith(QStringLiteral("00000")))
        return std::move(envelope->body);
    return VideoFailure::envelope(NetworkException(envelope->msgCd, envelope->msgInfo));
}

VideoResult<ZlvJson> HttpResultUtils::getBody(ZlvJson &&data) {
    // The envelope is read without its body, which may hold a list of 100,000 entries.
    ZlvJson body;
    if (data.is_object()) {
        const auto it = data.find("body");
        if (it != data.end())
            body = std::move(*it);
    }
    VideoResult<ZlvJson> envelope = getBody(std::as_const(data));
    if (!envelope.ok())
        return envelope;
    return body;
}
