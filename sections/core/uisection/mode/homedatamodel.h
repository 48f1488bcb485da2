#pragma once

#include "platform/core/zlvjson.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/mode/mespageuserinfo.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The page data of one home tab, the "body" of "/mkt/block/getByIndex": a block record naming the
// page, with the page's blocks in "children". Its header keys are typed more strictly than a
// block's (integers stay integers) and "blockItems" is a text here.
struct HomeDataModel {
    using Json = ZlvJson;

    std::int64_t blockId = 0;
    QString blockName;
    QString subTitle;
    QString blockIndex;
    QString jumpUrl;
    QString h5Url;
    QString jumpParam;
    QString tag;
    QString background;
    QString styleValue;
    QString logoImg;
    QString backgroundImg;
    QString flashImg;
    QString flashNum;
    QString extendedField1;
    QString extendedField2;
    QString extendedField3;
    QString extendedField4;
    QString extendedField5;
    std::int64_t nameShowFlag = 0;
    QString hidePlayNum;
    QString elementDefaultUrl;
    QString elementClickedUrl;
    std::int64_t elementHeight = 0;
    std::int64_t elementWidth = 0;
    std::int64_t typeId = 0;
    std::int64_t imgTopshow = 0;
    std::int64_t parentBlockId = 0;
    std::int64_t blockType = 0;
    QString blockNameLabelImg;
    std::int64_t childCount = 0;
    std::int64_t sort = 0;
    std::int64_t advType = 0;
    QString advIndex;
    std::int64_t canChange = 0;
    QString moreLabel;
    std::vector<Child> children;
    QString blockItems;
    QString appOs;
    std::int64_t appVersion = 0;
    QString skipType;
    QString itemId;
    std::int64_t status = 0;
    QString advertisement;
    std::optional<MesPageUserInfo> mesPageUserInfo;
    std::int64_t isVip = 0;
    QString data;
    QString shareInfo;
    QString param;
    QString topPic;
    QString ruleButton;
    QString ruleJumpUrl;
    QString stageName;
    QString showPlay;
    QString stageId;

    bool operator==(const HomeDataModel &other) const = default;

    // No record when any key or any block, card or member panel below it cannot be read.
    [[nodiscard]] static std::optional<HomeDataModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
