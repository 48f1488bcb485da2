/*
 * Accepts a JSON object whatever its contents and drops them; other kinds are refused.
 */
#include "account/mine/model/imagemap.h"

std::optional<ImageMap> ImageMap::fromJson(const ZlvJson &json) {
    if (!json.is_object())
        return std::nullopt;
    return ImageMap{};
}

ZlvJson ImageMap::toJson() const {
    return ZlvJson::object();
}
