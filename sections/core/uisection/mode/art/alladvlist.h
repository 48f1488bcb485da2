#pragma once

#include "platform/services/zlviso8601.h"

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

// One banner entry of the art home ("allAdvList" of "/art/homePage/getBannerContent").
struct AllAdvList {
    using Json = nlohmann::ordered_json;

    Json modifyTime; // null when absent
    Json createTime; // null when absent
    QString id;
    QString recPosition;
    QString title;
    QString descript;
    Json tag; // null when absent
    QString skipType;
    QString resourceId;
    QString imgUrl;
    QString itemId;
    QString customImgResid;
    QString customImgUrl;
    ZlvDateTime upDate;
    ZlvDateTime downDate;
    QString sort;
    QString positionCode;
    QString program;
    QString skipCode;
    QString skipName;
    QString extendedField1;
    QString extendedField2;
    QString extendedField3;
    QString extendedField4;
    QString extendedField5;
    std::int64_t platType = 0;
    Json resId; // null when absent
    Json coverUrl = "";
    Json videoId = "";
    QString videoType;

    bool operator==(const AllAdvList &other) const = default;

    [[nodiscard]] static std::optional<AllAdvList> fromJson(const Json &json);
    // "upDate" and "downDate" as extended ISO 8601 with milliseconds, "Z" for universal time.
    [[nodiscard]] Json toJson() const;
};
