#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <optional>

// The first API base's answer envelope. "body" is kept as it came (null when missing).
struct HttpResult {
    ZlvJson body;
    std::optional<QString> msgCd;
    std::optional<QString> msgInfo;

    [[nodiscard]] static std::optional<HttpResult> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
