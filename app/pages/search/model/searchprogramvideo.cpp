/*
 * Builds an episode cell from a video, looking up the tag by video type in the shared
 * configuration.
 */
#include "app/pages/search/model/searchprogramvideo.h"

#include "app/pages/search/model/video.h"
#include "app/utils/zlvglobalconfig.h"

SearchProgramVideo SearchProgramVideo::fromVideo(const Video &video) {
    SearchProgramVideo cell;
    cell.itemId = video.itemId;
    cell.videoType = video.videoType;
    cell.skipType = video.skipType;
    cell.tag = zlvapp::ZLVGlobalConfig::sharedInstance().videoTagText(video.videoType);
    return cell;
}
