#pragma once

#include "platform/core/zlvjson.h"
#include "platform/services/zlviso8601.h"

#include <QString>
#include <cstdint>
#include <optional>

// One entry of the user's watch history (an element of "videos" of "/mkt/playHistory"). Most of
// its keys are required with an exact JSON type.
struct ZlvVideoHistoryModel {
    using Json = ZlvJson;

    QString resId;
    QString videoId;
    QString bundleId;
    QString title;
    QString descript;
    QString alyUrl;
    QString alyId;
    ZlvDateTime createTime; // universal time when the text carried a zone, local otherwise
    std::int64_t markSort = 0;
    QString type;
    ZlvJson playTime;     // null when absent
    ZlvJson lastPlayTime; // null when absent
    std::int64_t recommendStatus = 0;
    std::int64_t bundleType = 0; // 0 programme, 1 knowledge video

    bool operator==(const ZlvVideoHistoryModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvVideoHistoryModel> fromJson(const ZlvJson &json);
    // "createTime" is written as the date alone ("2023-04-05"), in the zone the time is held in.
    [[nodiscard]] ZlvJson toJson() const;
};
