#pragma once

#include "app/pages/search/model/searchprogramvideo.h"

#include <QString>
#include <vector>

struct Group;

// One group button of a programme card and its episodes.
struct SearchProgramGroup {
    QString groupName;
    std::vector<SearchProgramVideo> videos;

    [[nodiscard]] static SearchProgramGroup fromGroup(const Group &group);
};
