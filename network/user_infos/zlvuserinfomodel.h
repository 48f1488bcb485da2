/*
 * Declares the login record, which the view model keeps in memory as userInfoModel() until
 * sign-out or the next login. Its raw JSON members need a type check before use, whereas the text
 * and integer members are already typed.
 */
#pragma once

#include "platform/core/zlvjson.h"
#include "platform/services/zlviso8601.h"

#include <QString>
#include <cstdint>
#include <optional>

// The login record, the "body" of a successful login. It holds temporary storage credentials
// (accessKeyId, accessKeySecret, securityToken): never print or persist a record.
struct ZLVUserInfoModel {
    using Json = ZlvJson;

    // Not copied to the view model's userId(), which is set through setUserId alone.
    QString userId;
    QString zelId;
    std::int64_t status = 0;
    std::int64_t clientType = 0;
    QString userName;
    ZlvJson babyRealName;
    ZlvJson userNick;
    QString phone;
    QString userIcon;
    ZlvJson sign;
    ZlvJson sex;
    ZlvJson zodiac;
    ZlvJson realName;
    ZlvJson provinceId;
    ZlvJson provinceName;
    ZlvJson cityId;
    ZlvJson cityName;
    ZlvJson solar;
    QString babyName;
    ZlvJson babyRelation;
    ZlvJson babyBirthday;
    // The view model keeps its own copy for requests and persists that one value, not the record.
    QString token;
    QString accessKeyId;
    QString accessKeySecret;
    QString securityToken;
    // Expiry read along with the credentials above; nothing in the view model acts on it.
    ZlvDateTime akExpiration;
    ZlvJson wxInfo;
    ZlvJson qqInfo;
    ZlvJson weboInfo;
    QString createTime;
    std::int64_t flag = 0;
    QString refUserId;
    ZlvJson countryCodeLogin;
    ZlvJson provinceIdLogin;
    ZlvJson cityIdLogin;
    ZlvJson gpsLogin;
    std::int64_t youthStyle = 0;
    // May be empty after a successful read.
    QString personalCode;
    ZlvJson loginType;
    ZlvJson badgeInfo;

    // A std::nullopt makes bindUserInfoModel return false before any session state changes.
    [[nodiscard]] static std::optional<ZLVUserInfoModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
