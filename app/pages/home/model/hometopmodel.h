#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One element of the tab list ("/mkt/block/getIndexListNew"). Only "blockName" is required; an
// absent or null key takes its default, and a present key of another JSON type fails the element.
// The program uses "blockName", "blockIndex" and "h5Url".
struct HomeTopModel {
    using Json = ZlvJson;

    std::int64_t blockId = 0;
    QString blockName;
    ZlvJson subTitle;
    QString blockIndex;
    QString jumpUrl;
    QString h5Url;
    QString jumpParam;
    ZlvJson tag;
    QString background;
    QString styleValue;
    ZlvJson logoImg;
    QString backgroundImg;
    QString flashImg;
    QString flashNum;
    QString extendedField1;
    QString extendedField2;
    QString extendedField3;
    QString extendedField4;
    QString extendedField5;
    std::int64_t nameShowFlag = 0;
    ZlvJson hidePlayNum = "";
    QString elementDefaultUrl;
    QString elementClickedUrl;
    ZlvJson elementHeight = "";
    ZlvJson elementWidth = "";
    std::int64_t typeId = 0;
    std::int64_t imgTopshow = 0;

    bool operator==(const HomeTopModel &other) const = default;

    [[nodiscard]] static std::optional<HomeTopModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
