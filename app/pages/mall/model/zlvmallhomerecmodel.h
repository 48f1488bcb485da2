#pragma once

#include "platform/core/zlvjson.h"
#include "platform/services/zlviso8601.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

// One entry of a recommendation position ("allAdvList" of "/mkt/getRecObjectList"). Every key is
// held, in the answer's order; values of any kind stay as they came (null when absent).
struct ZlvMallHomeRecModel {
    ZlvJson modifyTime;
    ZlvJson createTime;
    QString id;
    QString recPosition;
    QString title;
    QString descript;
    ZlvJson tag;
    QString skipType;
    QString resourceId;
    QString imgUrl;
    QString itemId;
    QString customImgResid;
    QString customImgUrl;
    ZlvJson customImgWidth;
    ZlvJson customImgHeight;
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
    ZlvJson extendedField5; // "" when absent or null
    std::int64_t platType = 0;
    ZlvJson resId;
    ZlvJson coverUrl;
    ZlvJson videoId;
    QString videoType;
    std::int64_t advType = 0;
    QString advIndex;

    [[nodiscard]] static std::optional<ZlvMallHomeRecModel> fromJson(const ZlvJson &json);
    // The 34 keys in the same order; the dates as ISO 8601 text.
    [[nodiscard]] ZlvJson toJson() const;
    // id itemId, an empty name, image customImgUrl.
    [[nodiscard]] std::shared_ptr<ZLVMallHomeItem> mallHomeItem() const;
};
