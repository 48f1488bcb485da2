#include "sample-service/lib/zlvsampleaccountroutes.h"
#include "platform/core/zlvjson.h"

#include "sample-service/lib/zlvsampleservice.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// The text under `key` of a request body, "" when it is missing or not a text.
std::string textParam(const ZlvSampleRequest &request, const char *key) {
    const Json &json = request.json;
    if (!json.is_object())
        return {};
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Json &objectIn(Json &state, const char *key) {
    Json &value = state[key];
    if (!value.is_object())
        value = Json::object();
    return value;
}

// A login body for the account of data/account-login.json with a token of its own.
Json loginBody(ZlvSampleService &service, const std::string &userName, const std::string &phone) {
    Json body = service.data(u"account-login"_s);
    body["token"] = service.issueToken().toStdString();
    if (!userName.empty())
        body["userName"] = userName;
    if (!phone.empty())
        body["phone"] = phone;
    return body;
}

bool isMobile(const std::string &text) {
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(u"1[3-9][0-9]{9}"_s));
    return rule.match(QString::fromStdString(text)).hasMatch();
}

ZlvSampleReply failure(const char *code, const QString &info) {
    return ZlvSampleReply::envelope(nullptr, QString::fromLatin1(code), info);
}
} // namespace

void ZlvSampleAccountRoutes::registerOn(ZlvSampleService &service) {
    // Tests may put their own script under state()["scanScript"].
    service.addFirstBaseRoute(u"/urm/createScanCode"_s, [&service](const ZlvSampleRequest &) {
        Json &state = service.state();
        Json script = state["scanScript"];
        if (!script.is_array() || script.empty())
            script = service.data(u"account-scan-codes"_s)["codes"];
        if (!script.is_array() || script.empty())
            return Json();
        const std::int64_t issued = state.value("scanCodesIssued", std::int64_t(0));
        state["scanCodesIssued"] = issued + 1;
        const Json &entry = script[std::size_t(issued) % script.size()];
        const std::string code =
            entry.value("code", std::string("ZLVSCAN")) + "-" + std::to_string(issued + 1);
        objectIn(state, "scanCodes")[code] = Json{{"waitPolls", entry.value("waitPolls", std::int64_t(0))},
                                                  {"then", entry.value("then", std::string("expire"))},
                                                  {"polls", 0}};
        return Json(code);
    });

    service.addPlainRoute(u"POST"_s, u"/urm/scanResult"_s, [&service](const ZlvSampleRequest &request) {
        Json &codes = objectIn(service.state(), "scanCodes");
        const std::string code = textParam(request, "scanCode");
        const auto it = codes.find(code);
        if (code.empty() || it == codes.end() || it->value("spent", false))
            return failure(kExpiredCode, u"二维码已失效"_s);
        Json &entry = *it;
        const std::int64_t polls = entry.value("polls", std::int64_t(0)) + 1;
        entry["polls"] = polls;
        if (polls <= entry.value("waitPolls", std::int64_t(0)))
            return failure(kWaitingCode, u"等待手机扫码确认"_s);
        entry["spent"] = true;
        if (entry.value("then", std::string()) != "login")
            return failure(kExpiredCode, u"二维码已过期"_s);
        return ZlvSampleReply::envelope(loginBody(service, {}, {}));
    });

    service.addPlainRoute(u"POST"_s, u"/common/sendSmsCode"_s, [&service](const ZlvSampleRequest &request) {
        const std::string mobile = textParam(request, "mobile");
        if (!isMobile(mobile) || textParam(request, "phoneAreaCode") != "86" ||
            textParam(request, "smsTempCode") != "SMS0008")
            return failure(kBadMobileCode, u"手机号格式错误"_s);
        objectIn(service.state(), "smsSent")[mobile] = true;
        return ZlvSampleReply::envelope(nullptr);
    });

    service.addPlainRoute(
        u"POST"_s, u"/urm/mobileVerificationCodeLogin"_s, [&service](const ZlvSampleRequest &request) {
            const std::string mobile = textParam(request, "userName");
            const Json users = service.data(u"account-users"_s);
            const bool sent = objectIn(service.state(), "smsSent").value(mobile, false);
            if (!sent || textParam(request, "smsCode") != users.value("smsCode", std::string()) ||
                textParam(request, "smsTempCode") != "SMS0008")
                return failure(kWrongSmsCode, u"验证码错误或已过期"_s);
            return ZlvSampleReply::envelope(loginBody(service, mobile, mobile));
        });

    service.addPlainRoute(u"POST"_s, u"/urm/login"_s, [&service](const ZlvSampleRequest &request) {
        const std::string userName = textParam(request, "userName");
        const std::string digest = textParam(request, "userPwd");
        const Json users = service.data(u"account-users"_s);
        const Json accounts = users.value("passwordAccounts", Json::array());
        for (const Json &account : accounts) {
            if (account.value("userName", std::string()) == userName &&
                account.value("passwordMd5", std::string()) == digest &&
                textParam(request, "clientType") == "1")
                return ZlvSampleReply::envelope(loginBody(service, userName, {}));
        }
        return failure(kWrongPasswordCode, u"用户名或密码错误"_s);
    });
}
