#pragma once

#include "app/pages/search/model/video.h"

#include <vector>

// One episode group of a programme found by a search.
struct Group {
    QString groupName;
    std::int64_t markSort = 0;
    std::vector<Video> videos;

    bool operator==(const Group &other) const = default;

    [[nodiscard]] static std::optional<Group> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
