#pragma once

#include "platform/core/zlvjson.h"
#include "sections/core/uisection/mode/art/zlvartorglistmodel.h"

#include <cstdint>
#include <optional>
#include <vector>

// One page of organisations, the "body" of "/art/orgSearchPage/orgSearch" and of
// "/art/homePage/orgRecommend/v2"; all keys required.
struct ZlvArtSearchModel {
    std::int64_t pageNum = 0;
    std::int64_t pageCount = 0;
    std::vector<ZlvArtOrgListModel> orgList;

    bool operator==(const ZlvArtSearchModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvArtSearchModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
