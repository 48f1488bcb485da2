/*
 * Converts the body that carries one video record, leaving the record itself to VideoInfo.
 */
#include "video/pages/model/resultwrapper.h"

#include "platform/json/zlvjsonreader.h"

std::optional<ResultWrapper> ResultWrapper::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    ResultWrapper out;
    in.object<VideoInfo>("resItem", out.resItem, &VideoInfo::fromJson, false);
    if (!in.ok())
        return std::nullopt;
    return out;
}

ZlvJson ResultWrapper::toJson() const {
    // Starts as an object, so an absent record gives {} and not null.
    ZlvJson out = ZlvJson::object();
    if (resItem)
        out["resItem"] = resItem->toJson();
    return out;
}
