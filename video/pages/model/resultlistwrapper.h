#pragma once

#include "platform/core/zlvjson.h"
#include "platform/json/zlvnumber.h"
#include "video/pages/model/videoinfo.h"

#include <optional>
#include <vector>

// The body of the video list requests. Missing "resItems" stays absent, which is not the same as
// an empty list (callers show both as empty).
struct ResultListWrapper {
    std::optional<ZlvNumber> total;
    std::optional<ZlvNumber> pageNum;
    std::optional<ZlvNumber> pageSize;
    std::optional<std::vector<VideoInfo>> resItems;

    [[nodiscard]] static std::optional<ResultListWrapper> fromJson(const ZlvJson &json);
    // "resItems" only when present.
    [[nodiscard]] ZlvJson toJson() const;
};
