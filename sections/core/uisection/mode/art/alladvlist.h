#pragma once

#include "platform/core/zlvjson.h"
#include "platform/services/zlviso8601.h"

#include <QString>
#include <cstdint>
#include <optional>

// One banner entry of the art home ("allAdvList" of "/art/homePage/getBannerContent").
struct AllAdvList {
    using Json = ZlvJson;

    ZlvJson modifyTime; // null when absent
    ZlvJson createTime; // null when absent
    QString id;
    QString recPosition;
    QString title;
    QString descript;
    ZlvJson tag; // null when absent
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
    ZlvJson resId; // null when absent
    ZlvJson coverUrl = "";
    ZlvJson videoId = "";
    QString videoType;

    bool operator==(const AllAdvList &other) const = default;

    [[nodiscard]] static std::optional<AllAdvList> fromJson(const ZlvJson &json);
    // "upDate" and "downDate" as extended ISO 8601 with milliseconds, "Z" for universal time.
    [[nodiscard]] ZlvJson toJson() const;
};
