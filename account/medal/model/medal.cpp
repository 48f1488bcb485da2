#include "account/medal/model/medal.h"

#include "platform/json/zlvjsonreader.h"

namespace {
// The value under `key` when present and not null.
const ZlvJson *present(const ZlvJson &json, const char *key) {
    const auto it = json.find(key);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

bool readText(const ZlvJson &json, const char *key, std::optional<QString> &out) {
    const ZlvJson *value = present(json, key);
    if (!value)
        return true;
    if (!value->is_string())
        return false;
    out = QString::fromStdString(value->get<std::string>());
    return true;
}

bool readFlag(const ZlvJson &json, const char *key, std::optional<bool> &out) {
    const ZlvJson *value = present(json, key);
    if (!value)
        return true;
    if (!value->is_boolean())
        return false;
    out = value->get<bool>();
    return true;
}

bool readInteger(const ZlvJson &json, const char *key, std::optional<std::int64_t> &out) {
    const ZlvJson *value = present(json, key);
    if (!value)
        return true;
    if (!ZlvJsonReader::isInteger(*value))
        return false;
    out =
        value->is_number_unsigned() ? std::int64_t(value->get<std::uint64_t>()) : value->get<std::int64_t>();
    return true;
}

bool readTexts(const ZlvJson &json, const char *key, std::vector<QString> &out) {
    const ZlvJson *value = present(json, key);
    if (!value)
        return true;
    if (!value->is_array())
        return false;
    for (const ZlvJson &element : *value) {
        if (!element.is_string())
            return false;
        out.push_back(QString::fromStdString(element.get<std::string>()));
    }
    return true;
}

ZlvJson textOrNull(const std::optional<QString> &text) {
    return text ? ZlvJson(text->toStdString()) : ZlvJson();
}

ZlvJson flagOrNull(const std::optional<bool> &flag) {
    return flag ? ZlvJson(*flag) : ZlvJson();
}
} // namespace

std::optional<Medal> Medal::fromJson(const ZlvJson &json) {
    if (!json.is_object())
        return std::nullopt;
    Medal medal;
    const bool ok = readText(json, "alias", medal.alias) && readInteger(json, "seq", medal.seq) &&
                    readText(json, "name", medal.name) && readText(json, "image", medal.image) &&
                    readText(json, "title", medal.title) &&
                    readTexts(json, "description", medal.description) &&
                    readFlag(json, "isGotted", medal.isGotted) &&
                    readFlag(json, "isWearing", medal.isWearing) && readText(json, "url", medal.url);
    if (!ok)
        return std::nullopt;
    return medal;
}

ZlvJson Medal::toJson() const {
    ZlvJson texts = ZlvJson::array();
    for (const QString &line : description)
        texts.push_back(line.toStdString());
    ZlvJson json = ZlvJson::object();
    json["alias"] = textOrNull(alias);
    json["seq"] = seq ? ZlvJson(*seq) : ZlvJson();
    json["name"] = textOrNull(name);
    json["image"] = textOrNull(image);
    json["title"] = textOrNull(title);
    json["description"] = std::move(texts);
    json["isGotted"] = flagOrNull(isGotted);
    json["isWearing"] = flagOrNull(isWearing);
    json["url"] = textOrNull(url);
    return json;
}
