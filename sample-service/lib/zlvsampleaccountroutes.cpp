/*
 * Answers login requests from JSON data and a mutable state that the routes share. A scan login
 * spans two routes: one issues a code and stores its script entry in the state, the other counts
 * polls against that entry. An SMS login likewise depends on an earlier send for the same number,
 * which leaves a flag in the state. Successful logins of all three kinds build their reply in
 * loginBody().
 */
#include "sample-service/lib/zlvsampleaccountroutes.h"
#include "platform/core/zlvjson.h"

#include "sample-service/lib/zlvsampleservice.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// The text under `key` of a request body, "" when it is missing or not a text.
Json &objectIn(Json &state, const char *key) {
    // A missing key or a value that is not an object becomes an empty object, so callers can index
    // the result at once. The reference points into the state, so what is written through it
    // persists.
    Json &value = state[key];
    if (!value.is_object())
        value = Json::object();
    return value;
}

// A login body for the account of data/account-login.json with a token of its own.
Json loginBody(ZlvSampleService &service, const std::string &userName, const std::string &phone) {
    Json body = service.data(u"account-login"_s);
    body["token"] = service.issueToken().toStdString();
    // An empty name or phone leaves the value from the data in place; the scan login passes both
    // empty.
    if (!userName.empty())
        body["userName"] = userName;
    if (!phone.empty())
        body["phone"] = phone;
    return body;
}

bool isMobile(const std::string &text) {
    // The whole text must match: eleven digits, the first a 1 and the second from 3 to 9. A
    // country prefix or a space makes it fail.
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(u"1[3-9][0-9]{9}"_s));
    return rule.match(QString::fromStdString(text)).hasMatch();
}

} // namespace

void ZlvSampleAccountRoutes::registerOn(ZlvSampleService &service) {
    // Tests may put their own script under state()["scanScript"].
    service.addFirstBaseRoute(u"/urm/createScanCode"_s, [&service](const ZlvSampleRequest &) {
        Json &state = service.state();
        Json script = state["scanScript"];
        // A script in the state wins over the data's codes. When neither is a filled array, the
        // reply is a null value and no code is counted.
        if (!script.is_array() || script.empty())
            script = service.data(u"account-scan-codes"_s)["codes"];
        if (!script.is_array() || script.empty())
            return Json();
        const std::int64_t issued = state.value("scanCodesIssued", std::int64_t(0));
        state["scanCodesIssued"] = issued + 1;
        // Entries are used in rotation while the suffix keeps counting. With three entries, the
        // fourth call has issued = 3, takes entry 0 again and ends its code in -4, so repeated
        // entries still give different codes.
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
        const std::string code = request.bodyText("scanCode");
        const auto it = codes.find(code);
        // Empty, unknown and spent codes all get the same answer.
        if (code.empty() || it == codes.end() || it->value("spent", false))
            return ZlvSampleReply::failure(kExpiredCode, u"二维码已失效"_s);
        Json &entry = *it;
        const std::int64_t polls = entry.value("polls", std::int64_t(0)) + 1;
        entry["polls"] = polls;
        // With waitPolls at 2, polls 1 and 2 answer that the code is waiting and poll 3 settles
        // it; with 0 the first poll does.
        if (polls <= entry.value("waitPolls", std::int64_t(0)))
            return ZlvSampleReply::failure(kWaitingCode, u"等待手机扫码确认"_s);
        // Marked before the outcome is chosen, so a login and an expiry both end the code.
        entry["spent"] = true;
        if (entry.value("then", std::string()) != "login")
            return ZlvSampleReply::failure(kExpiredCode, u"二维码已过期"_s);
        return ZlvSampleReply::envelope(loginBody(service, {}, {}));
    });

    service.addPlainRoute(u"POST"_s, u"/common/sendSmsCode"_s, [&service](const ZlvSampleRequest &request) {
        const std::string mobile = request.bodyText("mobile");
        if (!isMobile(mobile) || request.bodyText("phoneAreaCode") != "86" ||
            request.bodyText("smsTempCode") != "SMS0008")
            return ZlvSampleReply::failure(kBadMobileCode, u"手机号格式错误"_s);
        objectIn(service.state(), "smsSent")[mobile] = true;
        return ZlvSampleReply::envelope(nullptr);
    });

    service.addPlainRoute(
        u"POST"_s, u"/urm/mobileVerificationCodeLogin"_s, [&service](const ZlvSampleRequest &request) {
            const std::string mobile = request.bodyText("userName");
            const Json users = service.data(u"account-users"_s);
            // The flag is stored under the exact number text, so the login must send the number
            // just as the send request did.
            const bool sent = objectIn(service.state(), "smsSent").value(mobile, false);
            if (!sent || request.bodyText("smsCode") != users.value("smsCode", std::string()) ||
                request.bodyText("smsTempCode") != "SMS0008")
                return ZlvSampleReply::failure(kWrongSmsCode, u"验证码错误或已过期"_s);
            return ZlvSampleReply::envelope(loginBody(service, mobile, mobile));
        });

    service.addPlainRoute(u"POST"_s, u"/urm/login"_s, [&service](const ZlvSampleRequest &request) {
        const std::string userName = request.bodyText("userName");
        const std::string digest = request.bodyText("userPwd");
        const Json users = service.data(u"account-users"_s);
        const Json accounts = users.value("passwordAccounts", Json::array());
        for (const Json &account : accounts) {
            // The digest is compared as text, and nothing is hashed here, so the case of its hex
            // digits matters. Another clientType ends in the same reply as a wrong password.
            if (account.value("userName", std::string()) == userName &&
                account.value("passwordMd5", std::string()) == digest &&
                request.bodyText("clientType") == "1")
                return ZlvSampleReply::envelope(loginBody(service, userName, {}));
        }
        return ZlvSampleReply::failure(kWrongPasswordCode, u"用户名或密码错误"_s);
    });
}
