#pragma once

#include <QByteArray>

class ZlvSampleService;

// POST "/sample/cookie" on the first API base: a success envelope whose answer sets a cookie and
// carries an "Authorization" header, the two header values a client must never print.
class ZlvSampleCookieRoutes final {
public:
    static constexpr const char *kPath = "/sample/cookie";
    static constexpr const char *kCookie = "zlvsample=c00k1e-v4lue; Path=/; HttpOnly";
    static constexpr const char *kAuthorization = "Bearer 4uth-v4lue";

    ZlvSampleCookieRoutes() = delete;
    static void registerOn(ZlvSampleService &service);
};
