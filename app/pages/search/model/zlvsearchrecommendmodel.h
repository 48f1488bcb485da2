#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One recommended video of "/search/global/recommend". The keys the page uses are required; the
// others are held as they came (null when absent).
struct ZlvSearchRecommendModel {
    QString itemId;
    QString title;
    QString descript;
    QString alyUrl;
    QString alyId;
    ZlvJson createTime;
    std::int64_t markSort = 0;
    ZlvJson episode;
    ZlvJson duration;
    ZlvJson year;
    ZlvJson videoType;
    QString skipType;

    bool operator==(const ZlvSearchRecommendModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvSearchRecommendModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;

    // The recommendations held in the "data" text of the answer: a JSON array of records,
    // read whole or not at all.
    [[nodiscard]] static std::optional<std::vector<ZlvSearchRecommendModel>>
    listFromDataText(const QString &data);
};
