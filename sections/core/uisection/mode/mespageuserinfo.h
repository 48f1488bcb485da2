#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// The member panel of a page block ("mesPageUserInfo"): the child's name and avatar and the
// membership notice. Unlike the rest of the page data its four notice keys are required, and the
// name and avatar stay null when absent.
struct MesPageUserInfo {
    ZlvJson babyName; // null when absent
    ZlvJson userIcon; // null when absent
    std::int64_t isVip = 0;
    QString isVipMessage;
    QString notice;
    QString noticeJumpUrl;

    bool operator==(const MesPageUserInfo &other) const = default;

    [[nodiscard]] static std::optional<MesPageUserInfo> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
