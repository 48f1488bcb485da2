/*
 * Converts the medal wall's answer and keeps three outcomes apart: unreadable, readable without a
 * list, and readable with a list that may be empty.
 */
#include "account/medal/model/medalmodel.h"

std::optional<MedalModel> MedalModel::fromJson(const ZlvJson &json) {
    if (!json.is_object())
        return std::nullopt;
    MedalModel model;
    const auto it = json.find("medals");
    if (it == json.end() || it->is_null())
        return model;
    if (!it->is_array())
        return std::nullopt;
    // Gathered apart from the model, because one unreadable medal discards them all.
    MedalList medals;
    for (const ZlvJson &element : *it) {
        std::optional<Medal> medal = Medal::fromJson(element);
        if (!medal)
            return std::nullopt;
        medals.push_back(std::make_shared<Medal>(std::move(*medal)));
    }
    model.medals = std::move(medals);
    return model;
}

ZlvJson MedalModel::toJson() const {
    ZlvJson json = ZlvJson::object();
    if (!medals)
        return json;
    // An empty list still writes "medals": [], unlike an absent one.
    ZlvJson list = ZlvJson::array();
    for (const auto &medal : *medals)
        list.push_back(medal->toJson());
    json["medals"] = std::move(list);
    return json;
}
