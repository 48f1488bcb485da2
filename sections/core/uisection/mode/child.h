#pragma once

#include "sections/core/uisection/mode/blockitem.h"
#include "sections/core/uisection/mode/mespageuserinfo.h"

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// One block of a home tab page: it becomes one section, chosen by its blockIndex, with its
// "blockItems" as the cards. Its numeric header keys other than "blockId" are held as the JSON
// values that came (a missing one is the empty text); "children" is a text here, unlike the page.
struct Child {
    using Json = nlohmann::ordered_json;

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
    Json nameShowFlag = "";
    QString hidePlayNum;
    QString elementDefaultUrl;
    QString elementClickedUrl;
    QString elementHeight;
    QString elementWidth;
    Json typeId = "";
    Json imgTopshow = "";
    Json parentBlockId = "";
    Json blockType = "";
    QString blockNameLabelImg;
    Json childCount = "";
    Json sort = "";
    Json advType = "";
    QString advIndex;
    Json canChange = "";
    QString moreLabel;
    QString children;
    std::vector<BlockItem> blockItems;
    QString appOs;
    Json appVersion = "";
    QString skipType;
    QString itemId;
    Json status = "";
    QString advertisement;
    std::optional<MesPageUserInfo> mesPageUserInfo;
    Json isVip = "";
    Json data = "";
    QString shareInfo;
    QString param;
    QString topPic;
    QString ruleButton;
    QString ruleJumpUrl;
    QString stageName;
    QString showPlay;
    QString stageId;

    bool operator==(const Child &other) const = default;

    [[nodiscard]] static std::optional<Child> fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};
