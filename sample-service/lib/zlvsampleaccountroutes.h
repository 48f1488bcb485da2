#pragma once

class ZlvSampleService;

// The login endpoints. A scan code follows a script from data/account-scan-codes.json (codes are
// handed out in turn): it answers "waiting" for a number of polls, then logs in or expires, and is
// spent after that. SMS logins take the one test code of data/account-users.json for a number that
// was sent one; password logins check the MD5 digest of a password account. Every login hands out a
// fresh token in a body of data/account-login.json.
class ZlvSampleAccountRoutes final {
public:
    static constexpr const char *kWaitingCode = "URM00006";
    static constexpr const char *kExpiredCode = "URM00007";
    static constexpr const char *kWrongPasswordCode = "URM00002";
    static constexpr const char *kWrongSmsCode = "URM00003";
    static constexpr const char *kBadMobileCode = "SMS00001";

    ZlvSampleAccountRoutes() = delete;
    static void registerOn(ZlvSampleService &service);
};
