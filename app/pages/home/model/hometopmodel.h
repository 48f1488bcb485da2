#pragma once

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

// One element of the tab list ("/mkt/block/getIndexListNew"). Only "blockName" is required; an
// absent or null key takes its default, and a present key of another JSON type fails the element.
// The program uses "blockName", "blockIndex" and "h5Url".
struct HomeTopModel {
    using Json = nlohmann::ordered_json;

    std::int64_t blockId = 0;
    QString blockName;
    Json subTitle;
    QString blockIndex;
    QString jumpUrl;
    QString h5Url;
    QString jumpParam;
    Json tag;
    QString background;
    QString styleValue;
    Json logoImg;
    QString backgroundImg;
    QString flashImg;
    QString flashNum;
    QString extendedField1;
    QString extendedField2;
    QString extendedField3;
    QString extendedField4;
    QString extendedField5;
    std::int64_t nameShowFlag = 0;
    Json hidePlayNum = "";
    QString elementDefaultUrl;
    QString elementClickedUrl;
    Json elementHeight = "";
    Json elementWidth = "";
    std::int64_t typeId = 0;
    std::int64_t imgTopshow = 0;

    bool operator==(const HomeTopModel &other) const = default;

    [[nodiscard]] static std::optional<HomeTopModel> fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};
