#pragma once

#include "platform/services/zlviso8601.h"

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

// The login record, the "body" of a successful login. It holds temporary storage credentials
// (accessKeyId, accessKeySecret, securityToken): never print or persist a record.
struct ZLVUserInfoModel {
    using Json = nlohmann::ordered_json;

    QString userId;
    QString zelId;
    std::int64_t status = 0;
    std::int64_t clientType = 0;
    QString userName;
    Json babyRealName;
    Json userNick;
    QString phone;
    QString userIcon;
    Json sign;
    Json sex;
    Json zodiac;
    Json realName;
    Json provinceId;
    Json provinceName;
    Json cityId;
    Json cityName;
    Json solar;
    QString babyName;
    Json babyRelation;
    Json babyBirthday;
    QString token;
    QString accessKeyId;
    QString accessKeySecret;
    QString securityToken;
    ZlvDateTime akExpiration;
    Json wxInfo;
    Json qqInfo;
    Json weboInfo;
    QString createTime;
    std::int64_t flag = 0;
    QString refUserId;
    Json countryCodeLogin;
    Json provinceIdLogin;
    Json cityIdLogin;
    Json gpsLogin;
    std::int64_t youthStyle = 0;
    QString personalCode;
    Json loginType;
    Json badgeInfo;

    [[nodiscard]] static std::optional<ZLVUserInfoModel> fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};
