#include "video/pages/utils/httpresultutils.h"

#include "video/pages/model/httpresult.h"

VideoResult<ZlvJson> HttpResultUtils::getBody(const std::optional<ZLVResponse> &response) {
    if (!response)
        return VideoFailure::noResponse();
    return getBody(response->data);
}

VideoResult<ZlvJson> HttpResultUtils::getBody(const ZlvJson &data) {
    const std::optional<HttpResult> envelope = HttpResult::fromJson(data);
    if (!envelope)
        return VideoFailure::unreadable();
    if (envelope->msgCd && envelope->msgCd->endsWith(QStringLiteral("00000")))
        return envelope->body;
    return VideoFailure::envelope(NetworkException(envelope->msgCd, envelope->msgInfo));
}
