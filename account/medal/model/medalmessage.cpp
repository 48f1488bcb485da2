/*
 * Wraps a medal and its type number in one JSON object.
 */
#include "account/medal/model/medalmessage.h"

ZlvJson MedalMessage::toJson() const {
    ZlvJson json = ZlvJson::object();
    json["type"] = type;
    if (body)
        json["body"] = body->toJson();
    return json;
}
