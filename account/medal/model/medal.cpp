/*
 * Turns one medal's JSON object into a Medal and back. Reading passes all nine keys through one
 * reader and asks it for the result once, at the end, so a half-filled medal does not reach the
 * caller. Writing puts out all nine keys even when a field has no value.
 */
#include "account/medal/model/medal.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<Medal> Medal::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    Medal medal;
    in.text("alias", medal.alias);
    in.integer("seq", medal.seq);
    in.text("name", medal.name);
    in.text("image", medal.image);
    in.text("title", medal.title);
    in.textList("description", medal.description, false);
    in.flag("isGotted", medal.isGotted);
    in.flag("isWearing", medal.isWearing);
    in.text("url", medal.url);
    if (!in.ok())
        return std::nullopt;
    return medal;
}

// description is a plain vector, so an absent list and an empty one both come out as [].
ZlvJson Medal::toJson() const {
    ZlvJson texts = ZlvJson::array();
    for (const QString &line : description)
        texts.push_back(line.toStdString());
    ZlvJson json = ZlvJson::object();
    json["alias"] = ZlvJsonWriter::optionalText(alias);
    json["seq"] = ZlvJsonWriter::optionalScalar(seq);
    json["name"] = ZlvJsonWriter::optionalText(name);
    json["image"] = ZlvJsonWriter::optionalText(image);
    json["title"] = ZlvJsonWriter::optionalText(title);
    json["description"] = std::move(texts);
    json["isGotted"] = ZlvJsonWriter::optionalScalar(isGotted);
    json["isWearing"] = ZlvJsonWriter::optionalScalar(isWearing);
    json["url"] = ZlvJsonWriter::optionalText(url);
    return json;
}
