#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

struct Video;
struct ZlvSearchRecommendModel;

// One card of the search page's related and recommended grids.
struct SearchGridViewRelationItem final : ZLVGlobalSectionBaseItem {
    QString itemId;

    [[nodiscard]] static SearchGridViewRelationItem fromVideo(const Video &video);
    [[nodiscard]] static SearchGridViewRelationItem fromRecommend(const ZlvSearchRecommendModel &model);
};
