/*
 * Checks ZlvHttpAddress::isHttp against a table of QUrl values, where a true result needs both an
 * http or https scheme and a host.
 */
#include "platform/core/zlvhttpaddress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ZlvHttpAddress, OnlyHttpAndHttpsWithAHost) {
    struct Case {
        QUrl url;
        bool http;
    };
    const Case cases[] = {
        {QUrl(u"https://cdn.example.com/a.png"_s), true},
        {QUrl(u"http://127.0.0.1:8443/a.mp4?x=1"_s), true},
        // Schemes are compared without case.
        {QUrl(u"HTTPS://CDN.EXAMPLE.COM/A.PNG"_s), true},
        {QUrl(u"HtTp://cdn.example.com/a"_s), true},
        {QUrl(u"file:///etc/passwd"_s), false},
        {QUrl(u"ftp://example.com/a.png"_s), false},
        {QUrl(u"httpx://example.com/a.png"_s), false},
        {QUrl(u"http:///etc/passwd"_s), false},
        {QUrl(u"https://"_s), false},
        {QUrl(u"/a.png"_s), false},
        {QUrl(u"cdn.example.com/a.png"_s), false},
        {QUrl(u"http://exa mple.com/a.png"_s), false},
        {QUrl(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZlvHttpAddress::isHttp(c.url), c.http) << c.url.toString().toStdString();
}
