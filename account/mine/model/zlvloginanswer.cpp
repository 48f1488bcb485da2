/*
 * Reads the login envelope leniently: once the answer is an object, no field can make it fail, so
 * callers check the code and body themselves.
 */
#include "account/mine/model/zlvloginanswer.h"

#include "platform/json/zlvjsonreader.h"

std::optional<ZLVLoginAnswer> ZLVLoginAnswer::fromJson(const ZlvJson &json) {
    if (!json.is_object())
        return std::nullopt;
    ZLVLoginAnswer answer;
    ZlvJsonReader in(json);
    in.anyAsIs("body", answer.body);
    in.textForm("msgCd", answer.msgCd, QString());
    in.textForm("msgInfo", answer.msgInfo, QString());
    return answer;
}

// A body that is an object, a number or null gives nothing, not an empty text.
std::optional<QString> ZLVLoginAnswer::bodyText() const {
    if (!body.is_string())
        return std::nullopt;
    return QString::fromStdString(body.get<std::string>());
}

QString ZLVLoginAnswer::babyName() const {
    return ZlvJsonReader::optionalText(body, "babyName").value_or(QString());
}
