#pragma once

#include "platform/core/zlvjson.h"
#include "video/pages/model/videoinfo.h"

#include <optional>

// The body of "/mkt/queryVideoDetail/v1": the programme record of a knowledge video.
struct ResultWrapper {
    std::optional<VideoInfo> resItem;

    [[nodiscard]] static std::optional<ResultWrapper> fromJson(const ZlvJson &json);
    // "resItem" only when present.
    [[nodiscard]] ZlvJson toJson() const;
};
