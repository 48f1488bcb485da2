/*
 * Copies a group's name and turns each of its videos into an episode cell, in the same order.
 */
#include "app/pages/search/model/searchprogramgroup.h"

#include "app/pages/search/model/group.h"

SearchProgramGroup SearchProgramGroup::fromGroup(const Group &group) {
    SearchProgramGroup out;
    out.groupName = group.groupName;
    out.videos.reserve(group.videos.size());
    for (const Video &video : group.videos)
        out.videos.push_back(SearchProgramVideo::fromVideo(video));
    return out;
}
