#pragma once

#include "platform/core/zlvjson.h"
#include "sections/core/uisection/mode/blockitem.h"
#include "sections/core/uisection/mode/mespageuserinfo.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One block of a home tab page: it becomes one section, chosen by its blockIndex, with its
// "blockItems" as the cards. Its numeric header keys other than "blockId" are held as the JSON
// values that came (a missing one is the empty text); "children" is a text here, unlike the page.
struct Child {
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
    QString hdLogoImg;
    QString backgroundImg;
    QString flashImg;
    QString flashNum;
    QString extendedField1;
    QString extendedField2;
    QString extendedField3;
    QString extendedField4;
    QString extendedField5;
    ZlvJson nameShowFlag = "";
    QString hidePlayNum;
    QString elementDefaultUrl;
    QString elementClickedUrl;
    QString elementHeight;
    QString elementWidth;
    ZlvJson typeId = "";
    ZlvJson imgTopshow = "";
    ZlvJson parentBlockId = "";
    ZlvJson blockType = "";
    QString blockNameLabelImg;
    ZlvJson childCount = "";
    ZlvJson sort = "";
    ZlvJson advType = "";
    QString advIndex;
    ZlvJson canChange = "";
    QString moreLabel;
    QString children;
    std::vector<BlockItem> blockItems;
    QString appOs;
    ZlvJson appVersion = "";
    QString skipType;
    QString itemId;
    ZlvJson status = "";
    QString advertisement;
    std::optional<MesPageUserInfo> mesPageUserInfo;
    ZlvJson isVip = "";
    ZlvJson data = "";
    QString shareInfo;
    QString param;
    QString topPic;
    QString ruleButton;
    QString ruleJumpUrl;
    QString stageName;
    QString showPlay;
    QString stageId;

    bool operator==(const Child &other) const = default;

    [[nodiscard]] static std::optional<Child> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
