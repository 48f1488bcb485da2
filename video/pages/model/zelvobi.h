#pragma once

#include "platform/core/zlvjson.h"
#include "platform/json/zlvnumber.h"

#include <QString>
#include <optional>

// The user's coin balance, the body of "/acm/queryAc": coins bought on Android and on iOS.
struct ZelvoBi {
    std::optional<QString> userId;
    std::optional<ZlvNumber> androidBal;
    std::optional<ZlvNumber> appleBal;

    [[nodiscard]] static std::optional<ZelvoBi> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
