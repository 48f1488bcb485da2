#pragma once

#include "account/mine/model/blocklist.h"
#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The layout of a coins page ("/api/v1/layout/pages/<page>"). Every key is required, even those
// the pages never show; a block that cannot be read fails the layout.
struct ZlvZelvoCoinsbgModel {
    std::int64_t createTime = 0;
    std::int64_t updateTime = 0;
    QString id;
    QString pageId;
    QString title;
    QString bgImageTop;
    QString bgImageBottom;
    QString bgColor;
    std::int64_t paddingTop = 0;
    std::int64_t paddingBottom = 0;
    QString shareTitle;
    QString shareDesc;
    QString shareCover;
    QString shareUrl;
    QString shareBtnColor;
    std::vector<BlockList> blockList;

    bool operator==(const ZlvZelvoCoinsbgModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvZelvoCoinsbgModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
