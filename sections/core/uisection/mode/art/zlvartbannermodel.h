#pragma once

#include "platform/core/zlvjson.h"
#include "sections/core/uisection/mode/art/alladvlist.h"

#include <cstdint>
#include <optional>
#include <vector>

// One page of art home banners, the "body" of "/art/homePage/getBannerContent"; all keys required.
struct ZlvArtBannerModel {
    std::int64_t pageNum = 0;
    std::int64_t pageSize = 0;
    std::int64_t totalPages = 0;
    std::vector<AllAdvList> allAdvList;

    bool operator==(const ZlvArtBannerModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvArtBannerModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
