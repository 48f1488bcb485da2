#include "video/pages/model/httpresult.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<HttpResult> HttpResult::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    HttpResult out;
    in.anyAsIs("body", out.body);
    in.text("msgCd", out.msgCd);
    in.text("msgInfo", out.msgInfo);
    if (!in.ok())
        return std::nullopt;
    return out;
}

ZlvJson HttpResult::toJson() const {
    return ZlvJson{
        {"body", body},
        {"msgCd", ZlvJsonWriter::optionalText(msgCd)},
        {"msgInfo", ZlvJsonWriter::optionalText(msgInfo)},
    };
}
