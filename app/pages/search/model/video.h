#pragma once

#include "platform/core/zlvjson.h"
#include "platform/services/zlviso8601.h"

#include <QString>
#include <cstdint>
#include <optional>

// One video of a search answer: an episode of a programme's group, or a related video.
struct Video {
    QString itemId;
    QString title;
    QString descript;
    QString alyUrl;
    QString alyId;
    ZlvDateTime createTime;
    std::int64_t markSort = 0;
    std::int64_t episode = 0; // 0 when absent or null
    QString duration;         // "" when absent or null
    QString year;             // "" when absent or null
    QString videoType;
    QString skipType;

    bool operator==(const Video &other) const = default;

    [[nodiscard]] static std::optional<Video> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
