#pragma once

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

// One VIP privilege.
struct WelfarePrivilegeListElement {
    std::int64_t privilegeId = 0;
    QString privilegeCode;
    QString privilegeName;
    QString privilegeIcon;
    QString privilegeType;
    QString privilegeUrl;
    QString privilegeDesc;

    [[nodiscard]] static std::optional<WelfarePrivilegeListElement>
    fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};
