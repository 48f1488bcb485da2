#pragma once

#include "network/user_infos/welfareprivilegelistelement.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// One group of VIP privileges.
struct PrivilegeList {
    QString privilegeType;
    QString privilegeName;
    QString privilegeDesc;
    std::vector<WelfarePrivilegeListElement> privilegeList;

    [[nodiscard]] static std::optional<PrivilegeList> fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};
