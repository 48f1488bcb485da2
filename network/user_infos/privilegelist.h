/*
 * Declares a group record that owns its entries by value, so copying a group copies its list as
 * well.
 */
#pragma once

#include "network/user_infos/welfareprivilegelistelement.h"
#include "platform/core/zlvjson.h"

#include <QString>
#include <optional>
#include <vector>

// One group of VIP privileges.
struct PrivilegeList {
    QString privilegeType;
    QString privilegeName;
    QString privilegeDesc;
    std::vector<WelfarePrivilegeListElement> privilegeList;

    // std::nullopt means the read failed; a partly filled group is not returned.
    [[nodiscard]] static std::optional<PrivilegeList> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
