#include "video/pages/utils/httpresultutils.h"

#include "video/pages/model/httpresult.h"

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
