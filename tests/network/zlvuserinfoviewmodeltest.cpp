/*
 * Drives the user session singleton against an in-process service and checks what start-up, login,
 * sign-out and failed or late answers leave in it. Where a stored token matters, routes and faults
 * are set and the token is written before the session is first touched, because creating the
 * session starts reading the store and a token found there sends the user query at once. A
 * member's profile leads on to a VIP query, and the change notification waits for that second
 * answer. Progress is followed through the change signal, the overlay's count of hidden loading
 * indicators, the console text and the requests the service recorded. Restarts are played by
 * resetting the session and then the store over the same file.
 */
#include "platform/core/zlvservicehosts.h"
#include "tests/network/zlvshelltestfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// Routes, faults and request counts are all keyed by these paths, so a test that arranges one
// query and counts another has to pick the right constant.
const QString kUserPath = u"/mes/queryMesUserInfo"_s;
const QString kVipPath = u"/mes/queryMesVipInfo"_s;

// A login body as the three logins receive it.
ZlvJson loginBody(const QString &token) {
    // Two fields matter to the tests beyond their values: personalCode is null and must read as an
    // empty string, and accessKeySecret is required, so erasing it makes the whole body
    // unreadable. The avatar is a fixed address, which lets a test tell the login's icon from the
    // default one.
    return ZlvJson{{"userId", "1638201945123456789"},
                   {"zelId", "ZL20480917"},
                   {"status", 1},
                   {"clientType", 3},
                   {"userName", "zelvo_8917"},
                   {"phone", "139****5678"},
                   {"userIcon", "https://img.example/login-avatar.png"},
                   {"babyName", "小柚子"},
                   {"token", token.toStdString()},
                   {"accessKeyId", "STS.tmp-key"},
                   {"accessKeySecret", "tmp-secret-value"},
                   {"securityToken", "tmp-security-token"},
                   {"akExpiration", "2026-01-01T08:00:00Z"},
                   {"createTime", "2023-03-04 10:00:00"},
                   {"flag", 0},
                   {"refUserId", ""},
                   {"youthStyle", 0},
                   {"personalCode", nullptr}};
}
} // namespace

// Steps these tests share. serveProfile() has to run before the session sends its user query; a
// route added later would miss the start-up request.
class ZlvUserSessionTest : public ZlvShellTest {
protected:
    // The session, created after the store holds what the test wants; waits for its start-up load.
    ZLVUserInfoViewModel &startSession() {
        // The first call in a test creates the session and with it the asynchronous read of the
        // store. The console line is the sign that the read has finished; it is printed for an
        // empty store too, so tests without a token can wait on it as well.
        ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_console->contains(u"取到token："_s); }, 5000));
        return session;
    }

    // The user query answers this profile (the sample's with `change` applied).
    void serveProfile(const std::function<void(ZlvJson &)> &change) {
        // The route runs long after this function has returned, so `change` is captured by value.
        // The profile is a local copy taken for each request, so a change applied to one answer
        // does not pile up on the next.
        service().addFirstBaseRoute(
            kUserPath,
            [this, change](const ZlvSampleRequest &) {
                ZlvJson profile = service().data(u"mes-user-info"_s);
                change(profile);
                return profile;
            },
            true);
    }

    // Waits until the pipeline has finished `count` requests (the loading indicator is hidden).
    bool waitForRequestsDone(int count) {
        // The count runs from the start of the test, not from this call: a member's start-up needs
        // 2, one for the user query and one for the VIP query. It also works for failed requests,
        // which send no change notification to wait for.
        return QTest::qWaitFor([this, count] { return m_overlay.hides >= count; }, 15000);
    }
};

// An empty store must end in a quiet signed-out state: no request, no notification, and an icon
// getter that falls back to the default picture instead of an empty address.
TEST_F(ZlvUserSessionTest, NoStoredTokenSendsNothing) {
    ZLVUserInfoViewModel &session = startSession();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    EXPECT_TRUE(session.token().isEmpty());
    EXPECT_TRUE(service().requests().isEmpty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(session.userIcon(), ZLVUserInfoViewModel::defaultUserIcon());
    EXPECT_TRUE(session.userIcon().startsWith(ZlvServiceHosts::imageBase()));
}

TEST_F(ZlvUserSessionTest, StoredTokenOfAVipMemberLoadsProfileThenVipThenNotifiesOnce) {
    // The token has to be in the store before shareInstance() creates the session, since the
    // start-up load reads it once.
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    // The spy is attached before the event loop runs again, so the start-up notification cannot
    // slip past it. startSession() would run the loop first while waiting for the console line.
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(changed.wait(15000));

    EXPECT_EQ(session.token(), ZlvSampleService::validToken());
    EXPECT_TRUE(session.isVip());
    EXPECT_EQ(session.babyName(), u"小柚子"_s);
    ASSERT_TRUE(session.mesUserInfo());
    EXPECT_EQ(session.userIcon(), session.mesUserInfo()->userIcon);
    EXPECT_EQ(session.levIcon(), session.mesUserInfo()->levIcon);
    ASSERT_TRUE(session.vipInfo());
    const std::string expiry = service().data(u"mes-vip-info"_s)["expireTime"].get<std::string>();
    // The text shows the date part alone: the first ten characters of a time such as "2024-05-31
    // 10:00:00" are "2024-05-31".
    EXPECT_EQ(session.vipExpireText(),
              u"您的会员有效期至\n"_s + QString::fromStdString(expiry.substr(0, 10)));
    // Neither the profile nor the VIP answer fills the id; it stays empty until setUserId() is
    // called.
    EXPECT_FALSE(session.userId());

    const auto vipRequests = service().requests(kVipPath);
    ASSERT_EQ(vipRequests.size(), 1);
    // The token travels as a request header, yet must not turn up in the console output, which is
    // checked below.
    EXPECT_EQ(vipRequests.front().header(u"token"_s), ZlvSampleService::validToken());
    EXPECT_EQ(service().requests(kUserPath).size(), 1);
    EXPECT_FALSE(m_console->contains(ZlvSampleService::validToken()));
    EXPECT_TRUE(m_console->contains(u"打印一下 vipExpireTime 信息："_s));
    // Two queries ran but one notification went out: for a member it is held back until the VIP
    // answer is in, so listeners do not see a member without an expiry date.
    EXPECT_EQ(changed.count(), 1);
}

// Pairs the isVip number the service sends with the membership the session should derive from it.
struct VipFlagCase {
    int isVip;
    bool member;
};

class ZlvUserSessionVipFlagTest : public ZlvUserSessionTest,
                                  public ::testing::WithParamInterface<VipFlagCase> {};

// Membership also decides the number of queries. With 2 the session is VIP, sends one VIP query
// and holds vipInfo; with 0 it sends none and notifies straight after the profile. Either way
// there is one notification.
TEST_P(ZlvUserSessionVipFlagTest, OneOrMoreCountsAsVip) {
    serveProfile([](ZlvJson &profile) { profile["isVip"] = GetParam().isVip; });
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(changed.wait(15000));
    EXPECT_EQ(session.isVip(), GetParam().member);
    EXPECT_EQ(session.vipInfo().has_value(), GetParam().member);
    EXPECT_EQ(service().requests(kVipPath).size(), GetParam().member ? 1 : 0);
    EXPECT_EQ(changed.count(), 1);
}

// 0 and 1 sit on both sides of the limit, 2 shows that higher values count too, and -1 tells "one
// or more" apart from a plain non-zero test.
INSTANTIATE_TEST_SUITE_P(Flags, ZlvUserSessionVipFlagTest,
                         ::testing::Values(VipFlagCase{0, false}, VipFlagCase{1, true}, VipFlagCase{2, true},
                                           VipFlagCase{-1, false}));

// A bare date must come out as the same date. Read as midnight UTC and shown in local time,
// 2024-05-31 would turn into 2024-05-30 anywhere west of Greenwich.
TEST_F(ZlvUserSessionTest, VipExpiryWithoutTimeIsThatLocalDay) {
    service().addFirstBaseRoute(
        kVipPath,
        [this](const ZlvSampleRequest &) {
            ZlvJson vip = service().data(u"mes-vip-info"_s);
            vip["expireTime"] = "2024-05-31";
            return vip;
        },
        true);
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(changed.wait(15000));
    EXPECT_EQ(session.vipExpireText(), u"您的会员有效期至\n2024-05-31"_s);
}

TEST_F(ZlvUserSessionTest, FailingUserQueryKeepsTheTokenAndTheDefaultAvatar) {
    // The fault's body carries its own message, but the toast expected below is the fixed busy
    // text, so server wording does not reach the user.
    service().setFault(kUserPath, ZlvSampleFault{500, R"({"message": "down"})", 0, false});
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = startSession();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    // Waits for the loading indicator to go, because a failed query sends no change notification
    // that could end the wait.
    ASSERT_TRUE(waitForRequestsDone(1));
    EXPECT_EQ(m_overlay.errors, QStringList{u"服务器繁忙"_s});
    EXPECT_EQ(session.token(), ZlvSampleService::validToken());
    EXPECT_EQ(session.userIcon(), ZLVUserInfoViewModel::defaultUserIcon());
    EXPECT_FALSE(session.mesUserInfo());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ZlvUserSessionTest, ProfileThatDoesNotReadChangesNothing) {
    // 1.0 is stored as a floating-point JSON number, not an integer. One field of the wrong type
    // makes the whole profile unreadable, so babyName stays empty too and no VIP query follows.
    serveProfile([](ZlvJson &profile) { profile["isVip"] = 1.0; });
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = startSession();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(waitForRequestsDone(1));
    EXPECT_FALSE(session.mesUserInfo());
    EXPECT_FALSE(session.isVip());
    EXPECT_FALSE(session.babyName());
    EXPECT_TRUE(service().requests(kVipPath).isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

// The profile is applied before the VIP query is sent, so a failure there leaves isVip() true with
// no vipInfo(). Code that uses the session must not take one as proof of the other.
TEST_F(ZlvUserSessionTest, FailingVipQueryKeepsTheProfileFieldsWithoutNotifying) {
    service().setFault(kVipPath, ZlvSampleFault{503, {}, 0, false});
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = startSession();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    // Two finished requests: the user query that succeeded and the VIP query that failed.
    ASSERT_TRUE(waitForRequestsDone(2));
    EXPECT_TRUE(session.isVip());
    EXPECT_EQ(session.babyName(), u"小柚子"_s);
    EXPECT_FALSE(session.vipInfo());
    EXPECT_TRUE(session.vipExpireText().isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ZlvUserSessionTest, LoginStoresTheTokenNotifiesThenLoadsProfileAndVip) {
    ZLVUserInfoViewModel &session = startSession();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    // Binding works in two stages: the fields are set in memory before the call returns, while the
    // token write, the first notification and the queries follow through the event loop.
    ASSERT_TRUE(session.bindUserInfoModel(loginBody(ZlvSampleService::validToken())));

    // Bound at once; the login itself does not touch the VIP flag.
    EXPECT_EQ(session.token(), ZlvSampleService::validToken());
    EXPECT_EQ(session.userIcon(), u"https://img.example/login-avatar.png"_s);
    EXPECT_EQ(session.babyName(), u"小柚子"_s);
    EXPECT_FALSE(session.isVip());
    ASSERT_TRUE(session.userInfoModel());
    // The body sends null here, and the model turns it into an empty string instead of refusing
    // the login.
    EXPECT_TRUE(session.userInfoModel()->personalCode.isEmpty());

    ASSERT_TRUE(changed.wait(5000)); // the token write completed
    EXPECT_EQ(changed.count(), 1);
    // The first notification reports the stored token alone. The profile has not been applied yet,
    // so a listener must expect a second notification before it can rely on the VIP state.
    EXPECT_FALSE(session.isVip());
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() == 2; }, 15000)); // profile, then VIP
    EXPECT_TRUE(session.isVip());
    EXPECT_TRUE(session.vipInfo());
    EXPECT_TRUE(m_console->contains(u"登录成功！"_s));
    // Login writes to the console, so the credentials that arrived in the same body are each
    // searched for there.
    for (const char *secret : {"tmp-secret-value", "tmp-security-token", "STS.tmp-key"})
        EXPECT_FALSE(m_console->contains(QString::fromUtf8(secret))) << secret;
    EXPECT_FALSE(m_console->contains(ZlvSampleService::validToken()));

    // The file holds the token, so its owner alone may read or write it. Qt reports the owner's
    // rights a second time as the current user's, hence four flags; comparing for equality makes
    // an extra group or other bit fail the test.
    EXPECT_TRUE(QFile::permissions(m_storePath) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadUser | QFileDevice::WriteUser));

    // A restart reads the token back and runs the queries again.
    ZLVUserInfoViewModel::resetForTesting();
    // The store is rebuilt over the same file so that the token has to come from disk, not from
    // memory. The recorded requests are cleared next, so the count of 1 below belongs to the
    // restart.
    ZlvKeyValueStore::resetForTesting(m_storePath);
    service().clearRequests();
    ZLVUserInfoViewModel &restarted = ZLVUserInfoViewModel::shareInstance();
    QSignalSpy restartedChanged(&restarted, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(restartedChanged.wait(15000));
    EXPECT_EQ(restarted.token(), ZlvSampleService::validToken());
    EXPECT_EQ(service().requests(kUserPath).size(), 1);
}

// Reading the login body is all or nothing. One missing field, or an array in place of an object,
// makes binding return false before anything is set in memory or written.
TEST_F(ZlvUserSessionTest, LoginBodyThatDoesNotReadChangesNothing) {
    ZLVUserInfoViewModel &session = startSession();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    ZlvJson body = loginBody(u"t-1"_s);
    body.erase("accessKeySecret");
    EXPECT_FALSE(session.bindUserInfoModel(body));
    EXPECT_FALSE(session.bindUserInfoModel(ZlvJson::array()));
    EXPECT_TRUE(session.token().isEmpty());
    EXPECT_FALSE(session.userInfoModel());
    // The temporary folder starts empty, so a store file here would mean that the refused login
    // had written something.
    EXPECT_FALSE(QFile::exists(m_storePath));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ZlvUserSessionTest, SignOutClearsRemovesTheTokenAndCallsBackInOrder) {
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    QSignalSpy loaded(&session, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(loaded.wait(15000));
    // Gives sign-out an id to clear. A login leaves the id alone, but signing out has to empty it.
    session.setUserId(u"u-42"_s);

    QStringList order;
    session.addSignOutCallback([&] { order << u"first"_s; });
    session.addSignOutCallback([&] { order << u"second"_s; });
    // Registered after the start-up notification has passed, so the single "notified" in the list
    // comes from the sign-out.
    session.addListener(&session, [&] { order << u"notified"_s; });
    bool done = false;
    // Memory is cleared before this returns; the rest waits for the store. After that the sign-out
    // callbacks run in the order they were added, then the listeners, and the caller's function
    // comes last, so it can count on everyone having been told.
    session.excuteExitAndUpdate([&] {
        order << u"caller"_s;
        done = true;
    });
    // Cleared at once, before the store has answered.
    EXPECT_TRUE(session.token().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_EQ(order, (QStringList{u"first"_s, u"second"_s, u"notified"_s, u"caller"_s}));
    EXPECT_FALSE(session.userId());
    EXPECT_FALSE(session.isVip());
    EXPECT_FALSE(session.mesUserInfo());
    EXPECT_FALSE(session.vipInfo());
    EXPECT_FALSE(session.babyName());
    EXPECT_FALSE(session.levIcon());
    EXPECT_TRUE(session.vipExpireText().isEmpty());
    EXPECT_EQ(session.userIcon(), ZLVUserInfoViewModel::defaultUserIcon());

    // The next run starts signed out.
    ZLVUserInfoViewModel::resetForTesting();
    // A new store over the same file shows that the removal reached the disk and not just the
    // cached value.
    ZlvKeyValueStore::resetForTesting(m_storePath);
    service().clearRequests();
    EXPECT_TRUE(startSession().token().isEmpty());
    EXPECT_TRUE(service().requests().isEmpty());
}

// The token is sent as a header value, where a line break would end the header and start another.
// It is therefore checked on both ways in: when read from the store and when taken from a login
// body.
TEST_F(ZlvUserSessionTest, TokensWithControlCharactersNeverBecomeTheSession) {
    // Stored by an older build or by hand: the program starts signed out and asks nothing.
    storeToken(u"abc\r\nX-Injected: 1"_s);
    ZLVUserInfoViewModel &session = startSession();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    EXPECT_TRUE(session.token().isEmpty());
    EXPECT_TRUE(service().requests().isEmpty());
    EXPECT_FALSE(m_console->contains(u"X-Injected"_s));

    // The samples cover CR LF, a lone LF, a NUL and DEL. The literal keeps its length, so the text
    // after the NUL is part of the token. DEL is 0x7f, which a check for codes below 0x20 would
    // let through.
    for (const QString &token : {u"abc\r\nX-Injected: 1"_s, u"abc\ndef"_s, u"abc\0def"_s, u"a\x7f"_s}) {
        SCOPED_TRACE(token.toStdString());
        EXPECT_FALSE(session.bindUserInfoModel(loginBody(token)));
        EXPECT_TRUE(session.token().isEmpty());
        EXPECT_FALSE(session.userInfoModel());
        EXPECT_FALSE(session.babyName());
    }
    // Nothing was written over the stored text either.
    ZLVUserInfoViewModel::resetForTesting();
    ZlvKeyValueStore::resetForTesting(m_storePath);
    // The refused logins must not have touched the file: the old text is still there exactly as it
    // was stored, neither replaced nor removed.
    EXPECT_EQ(tokenInStore(), std::optional<QString>(u"abc\r\nX-Injected: 1"_s));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ZlvUserSessionTest, LateAnswersOfASignedOutSessionChangeNothing) {
    // Both queries of a VIP member stall, and the user signs out while they are on their way.
    const ZlvSampleFault stall{0, {}, 1500, false};
    service().setFault(kUserPath, stall);
    service().setFault(kVipPath, stall);
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    // Waiting until the service has received the request makes sure that the sign-out falls
    // between question and answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service().requests(kUserPath).size() == 1; }, 5000));
    // Sent by hand, because the session's own VIP query would start only after the stalled user
    // answer.
    session.queryMesVipInfo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service().requests(kVipPath).size() == 1; }, 5000));

    bool signedOut = false;
    session.excuteExitAndUpdate([&] { signedOut = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return signedOut; }, 5000));
    // This one notification belongs to the sign-out. The count is checked again once both late
    // answers are in, and must not have moved.
    ASSERT_EQ(changed.count(), 1);

    // Both indicators have been hidden, so both stalled requests have ended and whatever they
    // could do to the session has been done.
    ASSERT_TRUE(waitForRequestsDone(2));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(session.mesUserInfo());
    EXPECT_FALSE(session.vipInfo());
    EXPECT_FALSE(session.isVip());
    EXPECT_FALSE(session.babyName());
    EXPECT_FALSE(session.levIcon());
    EXPECT_TRUE(session.vipExpireText().isEmpty());
    EXPECT_EQ(session.userIcon(), ZLVUserInfoViewModel::defaultUserIcon());
    // The user answer of a member starts no VIP query for a session that is over.
    EXPECT_EQ(m_overlay.shows, 2);
    EXPECT_EQ(service().requests(kVipPath).size(), 1);
}

// Holding a token is not enough for an answer to be accepted; it must belong to the session that
// asked. The old answer arrives last here, so applying answers simply in order of arrival would
// bring back the previous user's name.
TEST_F(ZlvUserSessionTest, LateAnswersOfThePreviousSessionDoNotOverwriteANewLogin) {
    // Each token has its own profile; nobody is a member, so no VIP query follows.
    const QString newToken = service().issueToken();
    service().addFirstBaseRoute(
        kUserPath,
        [this, newToken](const ZlvSampleRequest &request) {
            Json profile = service().data(u"mes-user-info"_s);
            profile["isVip"] = 0;
            // The name reveals which request an answer belongs to, as the route picks it from the
            // token in the header.
            profile["babyName"] = request.header(u"token"_s) == newToken ? "新登录" : "旧会话";
            return profile;
        },
        true);
    // The start-up query stalls; the login's own query does not.
    service().setFault(kUserPath, ZlvSampleFault{0, {}, 1500, false});
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service().requests(kUserPath).size() == 1; }, 5000));
    // The request already received keeps its delay. Clearing the fault now lets the login's query
    // answer at once and overtake it.
    service().clearFault(kUserPath);

    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(session.bindUserInfoModel(loginBody(newToken)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() == 2; }, 15000)); // write, then profile
    EXPECT_EQ(session.babyName(), u"新登录"_s);

    ASSERT_TRUE(waitForRequestsDone(2)); // the stalled start-up answer is in
    EXPECT_EQ(session.babyName(), u"新登录"_s);
    EXPECT_EQ(session.token(), newToken);
    EXPECT_EQ(changed.count(), 2);
}

// Both calls are made without running the event loop in between, so the token write is still
// pending when the session ends. Its completion must neither notify nor send the user query: the
// one notification comes from the sign-out, and no loading indicator ever showed.
TEST_F(ZlvUserSessionTest, TokenWriteThatCompletesAfterASignOutSendsNoQuery) {
    ZLVUserInfoViewModel &session = startSession();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(session.bindUserInfoModel(loginBody(ZlvSampleService::validToken())));
    bool signedOut = false;
    // The store answers in order: the write completes before the removal does.
    session.excuteExitAndUpdate([&] { signedOut = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return signedOut; }, 5000));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_overlay.shows, 0);
    EXPECT_FALSE(m_console->contains(kUserPath));
    EXPECT_TRUE(session.token().isEmpty());
}

// A member's session, then another user logs in who is no member: nothing of the member's profile
// or membership shows for the new user, neither before nor after the new profile arrives. The id,
// which only the bridge sets, stays.
TEST_F(ZlvUserSessionTest, ALoginClearsThePreviousUsersProfileAndMembership) {
    const QString newToken = service().issueToken();
    service().addFirstBaseRoute(
        kUserPath,
        [this, newToken](const ZlvSampleRequest &request) {
            Json profile = service().data(u"mes-user-info"_s);
            if (request.header(u"token"_s) == newToken) {
                profile["isVip"] = 0;
                // Gives the new user a level icon of their own, so the last check can tell it from
                // the member's.
                profile["levIcon"] = "lv1.png";
            }
            return profile;
        },
        true);
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    // Waits for the VIP data itself, so that every field the login has to clear is known to be
    // filled first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.vipInfo().has_value(); }, 15000));
    ASSERT_TRUE(session.isVip() && session.levIcon() && !session.vipExpireText().isEmpty());
    session.setUserId(u"bridge-user"_s);

    // Holding the new user's profile keeps the session in the state between login and answer for
    // as long as the checks need.
    service().setFault(kUserPath, {.hold = true});
    ASSERT_TRUE(session.bindUserInfoModel(loginBody(newToken)));
    // Holds the conditions that must be true both before and after the new profile. levIcon and
    // mesUserInfo are checked apart, since the arriving profile fills them.
    const auto nothingOfTheMember = [&session] {
        EXPECT_FALSE(session.isVip());
        EXPECT_FALSE(session.vipInfo());
        EXPECT_TRUE(session.vipExpireText().isEmpty());
        EXPECT_EQ(session.userId(), u"bridge-user"_s);
    };
    nothingOfTheMember();
    EXPECT_FALSE(session.levIcon());
    EXPECT_FALSE(session.mesUserInfo());

    // The query goes out after the token write has notified, so a spy attached once the request is
    // held sees the profile's notification and not the earlier one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service().heldCount(kUserPath) == 1; }, 15000));
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(service().releaseHeld(kUserPath));
    ASSERT_TRUE(changed.wait(15000));
    ASSERT_TRUE(session.mesUserInfo());
    nothingOfTheMember();
    EXPECT_EQ(session.levIcon(), u"lv1.png"_s);
}

// The user query of a stored token, answered in each way it can fail. Only the service's refusal
// of the token (HTTP 401 with {"result": 401}) ends the session; a service that is slow, down or
// answers nonsense leaves the user signed in.
struct UserQueryFailureCase {
    // Also becomes part of the test's name, with its spaces replaced, so each case needs a
    // different text.
    const char *name;
    // Not used when `rejected` is set; then the service's own refusal of an unknown token is the
    // answer.
    ZlvSampleFault fault;
    bool rejected; // the service has forgotten the token
    bool signsOut;
    // Empty when no toast at all is expected.
    QString toast;

    // GoogleTest finds this through the argument's type and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const UserQueryFailureCase &c, std::ostream *os) { *os << c.name; }
};

class ZlvUserSessionFailureTest : public ZlvUserSessionTest,
                                  public ::testing::WithParamInterface<UserQueryFailureCase> {};

TEST_P(ZlvUserSessionFailureTest, OnlyARejectedTokenSignsOut) {
    const UserQueryFailureCase &c = GetParam();
    // A token of its own, which the service can forget in the rejected case.
    const QString token = service().issueToken();
    if (c.rejected)
        service().forgetToken(token);
    else
        service().setFault(kUserPath, c.fault);
    // Set before the session exists so that the start-up query already uses it. In the timeout
    // case the answer is due after 3000 ms, and the pipeline gives up after 400 ms.
    ZLVQuibNetWorkRequest::setTimeoutForTesting(std::chrono::milliseconds(400));
    storeToken(token);
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(waitForRequestsDone(1));
    EXPECT_EQ(m_overlay.errors, c.toast.isEmpty() ? QStringList() : QStringList{c.toast});

    if (c.signsOut) {
        // Signing out removes the token from the store first, so the notification can come later
        // than the end of the request.
        ASSERT_TRUE(changed.wait(5000));
        EXPECT_TRUE(session.token().isEmpty());
        EXPECT_FALSE(session.isSignedIn());
        EXPECT_EQ(session.userIcon(), ZLVUserInfoViewModel::defaultUserIcon());
        EXPECT_FALSE(tokenInStore());
    } else {
        // Half a second in which nothing may happen: the wait returns false when the time runs out
        // without a signal. The token must then still be there both in memory and in the store.
        EXPECT_FALSE(changed.wait(500));
        EXPECT_EQ(session.token(), token);
        EXPECT_EQ(tokenInStore(), std::optional<QString>(token));
    }
    EXPECT_EQ(changed.count(), c.signsOut ? 1 : 0);
    EXPECT_FALSE(session.mesUserInfo());
    // One question each: nothing is asked again, and no VIP query follows.
    EXPECT_EQ(service().requests(kUserPath).size(), 1);
    EXPECT_TRUE(service().requests(kVipPath).isEmpty());
    EXPECT_FALSE(m_console->contains(token));
}

// Toast and sign-out follow different rules. A failed answer with result 401 shows the login text
// even under HTTP 500, but the session ends only if the HTTP status is 401 as well. HTTP 401 with
// result 500 gives the busy text and keeps the user signed in.
INSTANTIATE_TEST_SUITE_P(
    Answers, ZlvUserSessionFailureTest,
    ::testing::Values(
        UserQueryFailureCase{"rejected", {}, true, true, u"请先登录"_s},
        UserQueryFailureCase{"timeout", {.stallMs = 3000}, false, false, u"服务器繁忙"_s},
        UserQueryFailureCase{
            "unavailable", {.status = 503, .body = R"({"result": 503})"}, false, false, u"服务器繁忙"_s},
        // A server fault that happens to carry the code of a missing login is no refusal of the token.
        UserQueryFailureCase{"error with result 401",
                             {.status = 500, .body = R"({"result": 401})"},
                             false,
                             false,
                             u"请先登录"_s},
        // Nor is a 401 whose body gives another result, or none that reads.
        UserQueryFailureCase{"refusal with result 500",
                             {.status = 401, .body = R"({"result": 500})"},
                             false,
                             false,
                             u"服务器繁忙"_s},
        UserQueryFailureCase{"refusal that is not JSON",
                             {.status = 401, .body = "Unauthorized"},
                             false,
                             false,
                             u"服务器繁忙"_s},
        UserQueryFailureCase{"garbage", {.garbage = true}, false, false, u"服务器繁忙"_s},
        // A 200 answer is the caller's to read, whatever its envelope says.
        UserQueryFailureCase{
            "success with a failure code",
            {.status = 200,
             .body = R"({"body": null, "msgCd": "URM40100", "msgInfo": "请先登录", "result": 401})"},
            false,
            false,
            {}}),
    [](const ::testing::TestParamInfo<UserQueryFailureCase> &info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "error with result
        // 401" becomes "error_with_result_401".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A stored token whose user query failed, in each way that keeps the session, is asked for again
// when a page asks: once, however often it asks while that query is on its way. Its answer fills
// the session as the start-up answer does, and then nothing is asked again.
struct AskAgainCase {
    // Serves as the printed value and, with underscores for spaces, as the test name.
    const char *name;
    ZlvSampleFault fault;

    friend void PrintTo(const AskAgainCase &c, std::ostream *os) { *os << c.name; }
};

class ZlvUserSessionAskAgainTest : public ZlvUserSessionTest,
                                   public ::testing::WithParamInterface<AskAgainCase> {};

TEST_P(ZlvUserSessionAskAgainTest, AFailedUserQueryIsAskedAgainOnceWhenAPageAsks) {
    // The first query has to fail without ending the session; that is the state in which asking
    // again is allowed.
    service().setFault(kUserPath, GetParam().fault);
    ZLVQuibNetWorkRequest::setTimeoutForTesting(std::chrono::milliseconds(400));
    storeToken(ZlvSampleService::validToken());
    ZLVUserInfoViewModel &session = startSession();
    ASSERT_TRUE(waitForRequestsDone(1));
    // The short time-out was needed for the first query alone. Left in place, it would cut off the
    // second one while the service holds it.
    ZLVQuibNetWorkRequest::setTimeoutForTesting(std::nullopt);
    ASSERT_FALSE(session.mesUserInfo());

    service().setFault(kUserPath, {.hold = true});
    // True means a query is on its way, whether this call sent it or found it running. The second
    // call below therefore returns true as well, without adding a request.
    EXPECT_TRUE(session.queryMesUserInfoAfterFailure());
    ASSERT_TRUE(QTest::qWaitFor([this] { return service().heldCount(kUserPath) == 1; }, 15000));
    EXPECT_TRUE(session.queryMesUserInfoAfterFailure());
    // Lifts the hold for later requests; the one already held still waits for releaseHeld().
    service().clearFault(kUserPath);
    QSignalSpy changed(&session, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(service().releaseHeld(kUserPath));
    ASSERT_TRUE(changed.wait(15000));
    EXPECT_EQ(session.babyName(), u"小柚子"_s);
    EXPECT_TRUE(session.isVip());
    EXPECT_TRUE(session.vipInfo());

    // With a profile in place there is nothing to repeat. The total stays at two user queries, the
    // failed one and its repeat, and one VIP query.
    EXPECT_FALSE(session.queryMesUserInfoAfterFailure());
    EXPECT_FALSE(QTest::qWaitFor([this] { return service().requests(kUserPath).size() > 2; }, 500));
    EXPECT_EQ(service().requests(kUserPath).size(), 2);
    EXPECT_EQ(service().requests(kVipPath).size(), 1);
}

// The last case is an HTTP success without a profile in it. It counts as a failed query too, so a
// page may ask again.
INSTANTIATE_TEST_SUITE_P(
    Failures, ZlvUserSessionAskAgainTest,
    ::testing::Values(AskAgainCase{"timeout", {.stallMs = 3000}},
                      AskAgainCase{"unavailable", {.status = 503}},
                      AskAgainCase{"garbage", {.garbage = true}},
                      // A server fault that carries the code of a missing login refuses no token.
                      AskAgainCase{"error with result 401", {.status = 500, .body = R"({"result": 401})"}},
                      AskAgainCase{"no profile", {.status = 200, .body = R"({"body": null})"}}),
    [](const ::testing::TestParamInfo<AskAgainCase> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Without a token, or with a session the service answered, a page's asking sends nothing.
TEST_F(ZlvUserSessionTest, ASessionWithoutAFailedUserQueryAsksNothingAgain) {
    ZLVUserInfoViewModel &session = startSession();
    EXPECT_FALSE(session.queryMesUserInfoAfterFailure());
    // Setting the token sends nothing by itself. A missing profile is not enough for asking again
    // either: a user query must have failed before.
    session.setToken(ZlvSampleService::validToken());
    // A token the native side set, before any user query.
    EXPECT_FALSE(session.queryMesUserInfoAfterFailure());
    session.queryMesUserInfo();
    // The VIP data comes last, so once it is there the user query has been answered and the next
    // call must return false.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.vipInfo().has_value(); }, 15000));
    EXPECT_FALSE(session.queryMesUserInfoAfterFailure());
    EXPECT_FALSE(QTest::qWaitFor([this] { return service().requests(kUserPath).size() > 1; }, 500));
}
