/*
 * Checks the masking of secret values in text meant for the console, for address strings and for
 * JSON arguments. Values under the keys token, password and smsCode become "<hidden>", while
 * everything around them must come out unchanged.
 */
#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvurlencoding.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ZlvConsoleText, HidesTokensPasswordsAndSmsCodesInQueriesAndInAddressesTheyCarry) {
    const QString web = u"https://h5.example.org/pay?token=T0K&id=7"_s;
    // The rows also fix how keys match: "Token" is hidden despite its capital, but "tokens" and
    // the path segment "token" are not. In the encoded webUrl only the value changes, so
    // token%3DT0K%26 becomes token%3D<hidden>%26.
    const struct {
        QString address;
        QString shown;
    } rows[] = {
        {u"zlv://host/mine/login?password=PW&smsCode=123456&phone=13900000000"_s,
         u"zlv://host/mine/login?password=<hidden>&smsCode=<hidden>&phone=13900000000"_s},
        {u"zlv://host/a?Token=T0K"_s, u"zlv://host/a?Token=<hidden>"_s},
        // A web page's own routes live in its fragment.
        {u"https://h5.example.org/#/order?id=1&token=T0K"_s,
         u"https://h5.example.org/#/order?id=1&token=<hidden>"_s},
        {u"zlv://host/activity/web?webUrl="_s + ZlvUrlEncoding::uriComponent(web),
         u"zlv://host/activity/web?webUrl=https%3A%2F%2Fh5.example.org%2Fpay%3Ftoken%3D<hidden>%26id%3D7"_s},
        // Nothing to hide: left exactly as written.
        {u"https://h5.example.org/token/abc?name=%E4%B8%AD&tokens=1&webUrl=%2Fa%3Fb%3D1"_s,
         u"https://h5.example.org/token/abc?name=%E4%B8%AD&tokens=1&webUrl=%2Fa%3Fb%3D1"_s},
        {u"tv/tvPlayer"_s, u"tv/tvPlayer"_s},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ZlvConsoleText::address(row.address), row.shown);

    // Carried twice over: an address inside an address inside a route.
    const QString twice = ZlvConsoleText::address(
        u"zlv://host/activity/web?webUrl="_s +
        ZlvUrlEncoding::uriComponent(u"https://a.example.org/?next="_s + ZlvUrlEncoding::uriComponent(web)));
    EXPECT_FALSE(twice.contains(u"T0K"_s)) << twice.toStdString();
    EXPECT_TRUE(twice.contains(u"<hidden>"_s)) << twice.toStdString();
    // The neighbouring parameter must keep both layers of encoding: "&" becomes %26 and then
    // %2526, "=" becomes %3D and then %253D.
    EXPECT_TRUE(twice.contains(u"%2526id%253D7"_s)) << twice.toStdString();
}

TEST(ZlvConsoleText, ArgumentsHideTheSameKeysAndTheAddressesTheyHold) {
    const ZlvJson arguments = {
        {"token", "T0K"},
        {"routePath", "medal"},
        {"nested", {{"smsCode", 123456}, {"phone", "13900000000"}}},
        {"list", ZlvJson::array({"https://h5.example.org/?password=PW", 5})},
    };
    // A number under a secret key turns into the string "<hidden>". The password inside the list
    // is found through the address that holds it, and the plain 5 beside it stays.
    const ZlvJson shown = {
        {"token", "<hidden>"},
        {"routePath", "medal"},
        {"nested", {{"smsCode", "<hidden>"}, {"phone", "13900000000"}}},
        {"list", ZlvJson::array({"https://h5.example.org/?password=<hidden>", 5})},
    };
    EXPECT_EQ(ZlvConsoleText::arguments(arguments), shown);
    // A default-constructed value has nothing to hide and comes back equal.
    EXPECT_EQ(ZlvConsoleText::arguments(ZlvJson()), ZlvJson());
}
