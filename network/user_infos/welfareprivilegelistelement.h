/*
 * Declares the privilege entry held both by PrivilegeList and directly by ZlvQueryVipInfoModel.
 */
#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One VIP privilege.
struct WelfarePrivilegeListElement {
    std::int64_t privilegeId = 0;
    QString privilegeCode;
    QString privilegeName;
    QString privilegeIcon;
    QString privilegeType;
    // Empty when the answer gave none, as is privilegeDesc; code that opens it has to allow for
    // that.
    QString privilegeUrl;
    QString privilegeDesc;

    [[nodiscard]] static std::optional<WelfarePrivilegeListElement> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
