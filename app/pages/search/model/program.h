#pragma once

#include "app/pages/search/model/group.h"

#include <vector>

// One programme found by a search.
struct Program {
    QString programName;
    QString title;
    QString description;
    QString imageUrl;
    std::vector<Group> groups;
    ZlvJson videos; // held as it came, null when absent
    QString type;
    QString skipType;
    QString itemId;

    bool operator==(const Program &other) const = default;

    [[nodiscard]] static std::optional<Program> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
