/*
 * Turns the body of a successful login into a typed record and back. bindUserInfoModel calls
 * fromJson before it touches the session, so a body that fails here leaves the current user signed
 * in and unchanged. After a successful read the view model checks the token, copies the baby name,
 * avatar and token into its own fields and keeps the record. Members whose value may take any JSON
 * type are held raw instead of being forced into text or a number.
 */
#include "network/user_infos/zlvuserinfomodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<ZLVUserInfoModel> ZLVUserInfoModel::fromJson(const ZlvJson &json) {
    // Each required member is one more way for a login to be turned down, so add to these with
    // care.
    const auto text = zlvRequired<QString>();
    const auto integer = zlvRequired<std::int64_t>();
    ZLVUserInfoModel r;
    ZlvJsonReader in(json);
    in.text("userId", r.userId, text);
    in.text("zelId", r.zelId, text);
    in.integer("status", r.status, integer);
    in.integer("clientType", r.clientType, integer);
    in.text("userName", r.userName, text);
    // Raw JSON, while babyName further down is required text; the view model shows the latter.
    in.anyAsIs("babyRealName", r.babyRealName);
    in.anyAsIs("userNick", r.userNick);
    in.text("phone", r.phone, text);
    in.text("userIcon", r.userIcon, text);
    in.anyAsIs("sign", r.sign);
    in.anyAsIs("sex", r.sex);
    in.anyAsIs("zodiac", r.zodiac);
    in.anyAsIs("realName", r.realName);
    in.anyAsIs("provinceId", r.provinceId);
    in.anyAsIs("provinceName", r.provinceName);
    in.anyAsIs("cityId", r.cityId);
    in.anyAsIs("cityName", r.cityName);
    in.anyAsIs("solar", r.solar);
    in.text("babyName", r.babyName, text);
    in.anyAsIs("babyRelation", r.babyRelation);
    in.anyAsIs("babyBirthday", r.babyBirthday);
    // Only read here. Whether it can travel as a header value is decided afterwards by
    // acceptsToken, which can still refuse the login.
    in.text("token", r.token, text);
    in.text("accessKeyId", r.accessKeyId, text);
    in.text("accessKeySecret", r.accessKeySecret, text);
    in.text("securityToken", r.securityToken, text);
    // The one member read as a date; createTime below stays text exactly as sent.
    in.date("akExpiration", r.akExpiration, zlvRequired<ZlvDateTime>());
    in.anyAsIs("wxInfo", r.wxInfo);
    in.anyAsIs("qqInfo", r.qqInfo);
    in.anyAsIs("weboInfo", r.weboInfo);
    in.text("createTime", r.createTime, text);
    in.integer("flag", r.flag, integer);
    in.text("refUserId", r.refUserId, text);
    in.anyAsIs("countryCodeLogin", r.countryCodeLogin);
    in.anyAsIs("provinceIdLogin", r.provinceIdLogin);
    in.anyAsIs("cityIdLogin", r.cityIdLogin);
    in.anyAsIs("gpsLogin", r.gpsLogin);
    in.integer("youthStyle", r.youthStyle, integer);
    // The only member with a fallback: a login that gives no personalCode still binds, with an
    // empty one.
    in.text("personalCode", r.personalCode, zlvOr(QString()));
    in.anyAsIs("loginType", r.loginType);
    in.anyAsIs("badgeInfo", r.badgeInfo);
    // Has to come before r is handed out, since the caller starts a new session and stores the
    // token on the strength of this result.
    if (!in.ok())
        return std::nullopt;
    return r;
}

// The result carries the session token and the storage credentials in plain text, so the rule
// against printing or persisting a record applies to this JSON as well.
ZlvJson ZLVUserInfoModel::toJson() const {
    return ZlvJson{
        {"userId", W::text(userId)},
        {"zelId", W::text(zelId)},
        {"status", status},
        {"clientType", clientType},
        {"userName", W::text(userName)},
        {"babyRealName", babyRealName},
        {"userNick", userNick},
        {"phone", W::text(phone)},
        {"userIcon", W::text(userIcon)},
        {"sign", sign},
        {"sex", sex},
        {"zodiac", zodiac},
        {"realName", realName},
        {"provinceId", provinceId},
        {"provinceName", provinceName},
        {"cityId", cityId},
        {"cityName", cityName},
        {"solar", solar},
        {"babyName", W::text(babyName)},
        {"babyRelation", babyRelation},
        {"babyBirthday", babyBirthday},
        {"token", W::text(token)},
        {"accessKeyId", W::text(accessKeyId)},
        {"accessKeySecret", W::text(accessKeySecret)},
        {"securityToken", W::text(securityToken)},
        {"akExpiration", W::date(akExpiration)},
        {"wxInfo", wxInfo},
        {"qqInfo", qqInfo},
        {"weboInfo", weboInfo},
        {"createTime", W::text(createTime)},
        {"flag", flag},
        {"refUserId", W::text(refUserId)},
        {"countryCodeLogin", countryCodeLogin},
        {"provinceIdLogin", provinceIdLogin},
        {"cityIdLogin", cityIdLogin},
        {"gpsLogin", gpsLogin},
        {"youthStyle", youthStyle},
        {"personalCode", W::text(personalCode)},
        {"loginType", loginType},
        {"badgeInfo", badgeInfo},
    };
}
