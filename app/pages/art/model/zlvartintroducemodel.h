#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The full introduction of one art-training organisation ("/art/org/getOrgIntro"). Every key but
// the two video values is required; "environmentPicsList" must be a list of texts.
struct ZlvArtIntroduceModel {
    std::int64_t orgId = 0;
    QString orgName;
    QString orgLogo;
    QString orgIntro;
    std::int64_t categoryFirst = 0;
    std::int64_t categorySecond = 0;
    QString categorySecondShortName;
    QString addrProvinceCode;
    QString addrProvince;
    QString addrCityCode;
    QString addrCity;
    QString addrCountyCode;
    QString addrCounty;
    QString addrDetail;
    QString environmentPics;
    ZlvJson environmentVideos;
    double addrLng = 0; // any JSON number
    double addrLat = 0; // any JSON number
    std::vector<QString> environmentPicsList;
    ZlvJson environmentVideosList;

    bool operator==(const ZlvArtIntroduceModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvArtIntroduceModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
