// The native bridge: every jump operation on the desktop (message posts) and on phones (the
// navigator and the app channel), route URIs from data, and the calls native code makes.
#include "bridgetestfixture.h"
#include "tests/support/zlvtestwait.h"

#include "platform/services/zlvurlencoding.h"
#include "routes/zlvnativerouteutils.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Drives the bridge from both ends, through its jump calls and through method calls made as native
// code, and looks at where each one lands. A result shows in m_posts (desktop messages), in
// m_native.calls (the channel to native code) or in the depth and current page of m_navigator, and
// most tests also check that the other places stayed untouched. The platform override and the
// session token choose between them. Posts, calls and console lines pile up during a test, so
// loops clear what they count before each case. These ids are the skipType values that choose the
// kind of card.
const QString kProgram = u"4f235f1c60249c3aeee54f35191be858"_s;
const QString kKnowledge = u"39a6af18b90352b50f0a5a1a46f41820"_s;
const QString kH5 = u"35eb8339f34b4531b7238a23b55f0418"_s;
const QString kBabyShow = u"5a278eda9b1d4dfbbbcda00b81f0492d"_s;

QString prefix() {
    return ZLVNativeRouteUtils::routePrefix();
}

TEST_F(BridgeTest, RouteUrisUseTheRouteHost) {
    EXPECT_EQ(prefix(), u"zlv://"_s + QString::fromUtf8(zlvconfig::kRouteHost) + u"/"_s);
    EXPECT_EQ(ZLVNativeRouteUtils::getRoute(),
              u"zlv://"_s + QString::fromUtf8(zlvconfig::kRouteHost) + u"/app/fromOrvex"_s);
}

TEST_F(BridgeTest, WebRoutesCarryTheAddressAsOneUriComponent) {
    const QString web = u"https://shop.example.org/a b?x=1&y=中"_s;
    // The address's own ?, = and & are escaped, so its query cannot run into that of the route. A
    // blank becomes %20, not +, and 中 becomes its three UTF-8 bytes, %E4%B8%AD.
    EXPECT_EQ(ZLVNativeRouteUtils::webRoute(web),
              prefix() +
                  u"activity/web?webUrl=https%3A%2F%2Fshop.example.org%2Fa%20b%3Fx%3D1%26y%3D%E4%B8%AD"_s);
    // A null address still yields the parameter, with an empty value.
    EXPECT_EQ(ZLVNativeRouteUtils::webRoute(QString()), prefix() + u"activity/web?webUrl="_s);
}

TEST_F(BridgeTest, PushOnNavigatorPushesOrReplacesAndPrintsWithoutANavigator) {
    ZLVMethodChannel::pushOnNavigator(m_navigator, u"medal"_s, ZlvJson{{"a", "1"}});
    ASSERT_EQ(m_navigator->depth(), 2);
    EXPECT_EQ(currentPage()->name, u"medal"_s);
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"a", "1"}}));

    // Replacing swaps medal for filterpage, so the depth stays 2. The depth is checked at once,
    // but the new page is waited for, since it need not be the current one as soon as the call
    // returns.
    ZLVMethodChannel::pushOnNavigator(m_navigator, u"filterpage"_s, ZlvJson(), /*replace=*/true);
    EXPECT_EQ(m_navigator->depth(), 2);
    ZLV_WAIT_FOR(currentPage()->name == u"filterpage"_s, 10000);
    EXPECT_TRUE(currentPage()->arguments.is_null());

    // With a null navigator, push and replace both end in a printed line naming the route; the
    // existing stack keeps its two routes.
    ZLVMethodChannel::pushOnNavigator(nullptr, u"medal"_s, ZlvJson{{"a", "1"}});
    ZLVMethodChannel::pushOnNavigator(nullptr, u"filterpage"_s, ZlvJson(), /*replace=*/true);
    EXPECT_EQ(m_navigator->depth(), 2);
    EXPECT_TRUE(m_console->contains(u"没有可用的导航：medal"_s));
    EXPECT_TRUE(m_console->contains(u"没有可用的导航：filterpage"_s));
}

TEST_F(BridgeTest, JumpsWithoutAnEnclosingNavigatorOnlyPrint) {
    // On the desktop the video card would be posted and never look for a navigator, so the phone
    // branch is needed to reach that case.
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    // A widget with no navigator among its parents; the next call passes a null context, which
    // must end the same way.
    QWidget alone;
    bridge().verificationExecuteJumpPage(&alone, prefix() + u"filterpage?label=5"_s);
    bridge().verificationExecuteJumpPage(nullptr, prefix() + u"medal"_s);
    bridge().excuteJumpVideoPlayDetailToOrvex(&alone, u"77"_s, u""_s, kProgram);
    EXPECT_TRUE(m_console->contains(u"没有可用的导航：filterpage"_s));
    EXPECT_TRUE(m_console->contains(u"没有可用的导航：medal"_s));
    EXPECT_TRUE(m_console->contains(u"没有可用的导航：tv/tvPlayer"_s));
    EXPECT_EQ(m_navigator->depth(), 1);
    EXPECT_TRUE(m_posts.empty());
    // A missing navigator is no reason to fall back: a path the program can open itself is not
    // handed to native code instead.
    EXPECT_TRUE(m_native.calls.empty());
}

// Desktop: whatever goes to native code becomes the download guide (signed in) or the login
// dialog (signed out); native code is never called.
TEST_F(BridgeTest, DesktopExitsToNativeCodeBecomePostsByTheSessionToken) {
    const QString web = u"https://shop.example.org/a b?x=1&y=2"_s;
    const QString webRoute = prefix() + u"activity/web?webUrl="_s + ZlvUrlEncoding::uriComponent(web);
    EXPECT_TRUE(webRoute.endsWith(u"https%3A%2F%2Fshop.example.org%2Fa%20b%3Fx%3D1%26y%3D2"_s));
    struct Row {
        const char *what;
        std::function<void(ZLVMethodChannel &)> jump;
        QString url;
    };
    // The rows show how a target is chosen. For the h5 and baby show types the first argument is
    // itself the web address. Otherwise a jumpUrl wins whatever the type: a web address is wrapped
    // in the web route, a route is kept. Without one the first argument is an id, so programme 7
    // gives tv/tvPlayer?videoId=7 and knowledge 8 gives fanschool/detail?itemId=8.
    const std::vector<Row> rows = {
        {"h5 card", [&](ZLVMethodChannel &b) { b.excuteJumpVideoPlayDetailToNative(web, u""_s, kH5); },
         webRoute},
        {"baby show card",
         [&](ZLVMethodChannel &b) { b.excuteJumpVideoPlayDetailToNative(web, u""_s, kBabyShow); }, webRoute},
        {"web jumpUrl of any card",
         [&](ZLVMethodChannel &b) { b.excuteJumpVideoPlayDetailToNative(u"9"_s, web, u"x"_s); }, webRoute},
        {"programme without jumpUrl",
         [](ZLVMethodChannel &b) { b.excuteJumpVideoPlayDetailToNative(u"7"_s, u""_s, kProgram); },
         prefix() + u"tv/tvPlayer?videoId=7"_s},
        {"knowledge without jumpUrl",
         [](ZLVMethodChannel &b) { b.excuteJumpVideoPlayDetailToNative(u"8"_s, u""_s, kKnowledge); },
         prefix() + u"fanschool/detail?itemId=8"_s},
        {"route jumpUrl kept as it is",
         [](ZLVMethodChannel &b) {
             b.excuteJumpVideoPlayDetailToNative(u"1"_s, u"zlv://x/mine/vipBuy"_s, u""_s);
         },
         u"zlv://x/mine/vipBuy"_s},
        {"a card handed on by the video jump",
         [&](ZLVMethodChannel &b) { b.excuteJumpVideoPlayDetailToOrvex(homePage(), web, u""_s, kH5); },
         webRoute},
        {"route path",
         [](ZLVMethodChannel &b) {
             b.excuteJumpWithRoutePath(u"zlv://x/mine/tologin"_s, ZlvJson{{"a", 1}});
         },
         u"zlv://x/mine/tologin"_s},
        {"close pages", [](ZLVMethodChannel &b) { b.popOrvexPages(); }, u"closeOrvexPages"_s},
    };
    // Signed out has to come first, because nothing in the loop signs out again.
    for (const bool signedIn : {false, true}) {
        if (signedIn)
            signIn();
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.what) + (signedIn ? " signed in" : " signed out"));
            // Cleared for each row, so a size of 1 proves that this jump posted exactly once.
            m_posts.clear();
            row.jump(bridge());
            ASSERT_EQ(m_posts.size(), 1u);
            if (signedIn) {
                EXPECT_EQ(m_posts[0].name, u"kOrvex_Desktop_notfound_key"_s);
                // Only the target travels in the post. The {"a": 1} given to the route path row
                // does not appear, and closing the pages sends its method name as the url.
                EXPECT_EQ(m_posts[0].body, (ZlvJson{{"url", row.url.toStdString()}}));
            } else {
                EXPECT_EQ(m_posts[0].name, u"kOrvex_Desktop_login_tip_key"_s);
                // The login post has an empty body, so the target of the jump is not passed on to
                // the dialog.
                EXPECT_EQ(m_posts[0].body, ZlvJson::object());
            }
        }
    }
    EXPECT_TRUE(m_native.calls.empty());
    EXPECT_EQ(m_navigator->depth(), 1);
    // The token never reaches the console.
    for (const QString &line : m_console->lines())
        EXPECT_FALSE(line.contains(ZlvSampleService::validToken()));
}

// Addresses from server data may carry a session token, a password or an SMS code in their
// query, also inside a web address the route carries: the console shows where a jump goes, never
// those values. Where the jump goes is unchanged.
TEST_F(BridgeTest, ConsoleLinesOfJumpsAndCallsHideTokensPasswordsAndSmsCodes) {
    // Signed in, so that the posts carry the url and the unmasked target can be compared with what
    // the console shows.
    signIn();
    const QString web = u"https://h5.example.org/pay?token=T0KEN&phone=13900000000"_s;
    const QString login = prefix() + u"mine/login?password=PASSW0RD&smsCode=604211"_s;
    bridge().excuteJumpVideoPlayDetailToNative(u"1"_s, web, kH5);
    bridge().verificationExecuteJumpPage(homePage(), login);
    bridge().excuteJumpWithRoutePath(prefix() + u"mine/wallet"_s, ZlvJson{{"token", "T0KEN"}, {"n", 1}});
    ASSERT_EQ(m_posts.size(), 3u);
    EXPECT_EQ(m_posts[0].body["url"], ZLVNativeRouteUtils::webRoute(web).toStdString());
    EXPECT_EQ(m_posts[1].body["url"], login.toStdString());

    for (const QString &line : m_console->lines()) {
        // The three values are plain letters and digits, which percent-encoding leaves alone, so
        // this search also finds them inside an encoded web address.
        EXPECT_FALSE(line.contains(u"T0KEN"_s) || line.contains(u"PASSW0RD"_s) || line.contains(u"604211"_s))
            << line.toStdString();
    }
    // Masking works inside the encoded address too: its = and & stay as %3D and %26, while the
    // marker is put in unescaped. The phone number is not among the hidden values and stays
    // readable.
    const QString hiddenWeb =
        u"https%3A%2F%2Fh5.example.org%2Fpay%3Ftoken%3D<hidden>%26phone%3D13900000000"_s;
    EXPECT_TRUE(
        m_console->contains(u"routePath : https://h5.example.org/pay?token=<hidden>&phone=13900000000"_s));
    EXPECT_TRUE(m_console->contains(u"执行方法 ： "_s + prefix() + u"activity/web?webUrl="_s + hiddenWeb));
    EXPECT_TRUE(m_console->contains(u"path: mine/login"_s));
    EXPECT_TRUE(m_console->contains(u"执行跳转---："_s + prefix() +
                                    u"mine/login?password=<hidden>&smsCode=<hidden>"_s));
    // In JSON arguments the value is masked by its key, and the other entries, here n, are printed
    // as they are.
    EXPECT_TRUE(m_console->contains(u" , 参数为：{\"token\":\"<hidden>\",\"n\":1}"_s));
}

TEST_F(BridgeTest, VideoCardsPostTheRouteKeyOnTheDesktopAndPushThePlayerOnPhones) {
    // A jumpUrl has no effect on a programme card here: the post carries just the id. Nobody is
    // signed in either, so this post, unlike the exits to native code, does not depend on the
    // token.
    bridge().excuteJumpVideoPlayDetailToOrvex(homePage(), u"77"_s, u"ignored"_s, kProgram);
    bridge().excuteJumpVideoPlayDetailToOrvex(homePage(), u"88"_s, u""_s, kKnowledge);
    ASSERT_EQ(m_posts.size(), 2u);
    EXPECT_EQ(m_posts[0].name, u"kOrvex_Desktop_route_key"_s);
    EXPECT_EQ(m_posts[0].body, (ZlvJson{{"videoId", "77"}}));
    // The key tells the two kinds apart: videoId for a programme, itemId for knowledge.
    EXPECT_EQ(m_posts[1].body, (ZlvJson{{"itemId", "88"}}));
    EXPECT_EQ(m_navigator->depth(), 1);
    EXPECT_TRUE(m_console->contains(u"skipType : "_s + kProgram));

    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    m_posts.clear();
    bridge().excuteJumpVideoPlayDetailToOrvex(homePage(), u"77"_s, u""_s, kProgram);
    EXPECT_EQ(currentPage()->name, u"tv/tvPlayer"_s);
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"videoId", "77"}}));
    // Starting from the player page just pushed finds the same navigator, so the stack grows from
    // 2 to 3 and the first player stays below.
    bridge().excuteJumpVideoPlayDetailToOrvex(currentPage(), u"88"_s, u""_s, kKnowledge);
    EXPECT_EQ(m_navigator->depth(), 3);
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"itemId", "88"}}));
    EXPECT_TRUE(m_posts.empty());
    EXPECT_TRUE(m_native.calls.empty());
}

TEST_F(BridgeTest, CardsTheProgramCannotOpenOnlyPrintWhenThereIsNoTarget) {
    for (const QString &skipType : {u"orvex"_s, u"unknown"_s, u""_s}) {
        // A fresh capture for each type, so the line found must come from this round and not from
        // an earlier one.
        m_console = std::make_unique<ZlvConsoleCapture>();
        bridge().excuteJumpVideoPlayDetailToOrvex(homePage(), u"5"_s, u""_s, skipType);
        EXPECT_TRUE(m_console->contains(u"无法识别的跳转类型："_s));
    }
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::ios);
    // The same holds for the jump to native code on a phone: an id without a jumpUrl and without a
    // known type gives no target, so nothing is called.
    bridge().excuteJumpVideoPlayDetailToNative(u"5"_s, u""_s, u"orvex"_s);
    EXPECT_TRUE(m_posts.empty());
    EXPECT_TRUE(m_native.calls.empty());
}

TEST_F(BridgeTest, PhonesHandEveryOtherDestinationToNativeCode) {
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    const QString web = u"http://h5.example.org/p?q=1"_s;
    // The session token plays no part off the desktop.
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        if (signedIn)
            signIn();
        // Both rounds make the same three calls, so the list is emptied to count and index them
        // from 0 again.
        m_native.calls.clear();
        bridge().excuteJumpVideoPlayDetailToNative(web, u""_s, kH5);
        bridge().excuteJumpWithRoutePath(u"zlv://x/mine/vipBuy"_s, ZlvJson{{"from", "card"}, {"n", 2}});
        bridge().popOrvexPages();
        ASSERT_EQ(m_native.calls.size(), 3u);
        EXPECT_EQ(m_native.calls[0].method,
                  prefix() + u"activity/web?webUrl="_s + ZlvUrlEncoding::uriComponent(web));
        EXPECT_TRUE(m_native.calls[0].arguments.is_null());
        EXPECT_EQ(m_native.calls[1].method, u"zlv://x/mine/vipBuy"_s);
        // Unlike the desktop post, the channel call passes the arguments on, with 2 still a
        // number.
        EXPECT_EQ(m_native.calls[1].arguments, (ZlvJson{{"from", "card"}, {"n", 2}}));
        EXPECT_EQ(m_native.calls[2].method, u"closeOrvexPages"_s);
        // Closing the pages takes no arguments from the caller; the bridge sends this fixed map
        // itself.
        EXPECT_EQ(m_native.calls[2].arguments, (ZlvJson{{"arguments", "返回"}}));
        EXPECT_TRUE(m_posts.empty());
    }
    EXPECT_TRUE(m_console->contains(u"执行方法 ： closeOrvexPages , 参数为：{\"arguments\":\"返回\"}"_s));

    // Without a native side the call is dropped quietly.
    m_native.channel->setMethodCallHandler({});
    bridge().popOrvexPages();
    // Still the three calls of the last round, so the fourth one reached nobody and raised
    // nothing.
    EXPECT_EQ(m_native.calls.size(), 3u);
}

TEST_F(BridgeTest, RouteUrisFromDataOpenRegisteredPathsWithTheirQueryAsTexts) {
    for (const ZlvPlatformKind platform : {ZlvPlatformKind::linux, ZlvPlatformKind::android}) {
        ZlvPlatform::setOverrideForTesting(platform);
        // Back to one route, so that the second platform's push is again seen as a depth of 2.
        m_navigator->popUntilFirst();
        bridge().verificationExecuteJumpPage(homePage(),
                                             prefix() + u"filterpage?label=5&name=a+b%20c&label2=%2B"_s);
        ASSERT_EQ(m_navigator->depth(), 2);
        EXPECT_EQ(currentPage()->name, u"filterpage"_s);
        // Query values arrive as texts, so label is "5" and not a number. In a+b%20c both the plus
        // and the escape become blanks, while %2B gives a real plus.
        EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"label", "5"}, {"name", "a b c"}, {"label2", "+"}}));
        EXPECT_TRUE(m_console->contains(u"path: filterpage"_s));
    }
    // Without the override the test is on the desktop again; signing in makes the post carry the
    // url that the loop compares.
    ZlvPlatform::setOverrideForTesting(std::nullopt);
    m_navigator->popUntilFirst();
    signIn();
    // Not registered (case matters, the path loses only its first slash), or no path at all:
    // handed to native code, which on the desktop is the download guide.
    const QStringList others = {prefix() + u"Filterpage?label=5"_s, prefix() + u"/filterpage"_s, u"zlv://x"_s,
                                prefix() + u"mine/userWallet"_s};
    // In the second address the path is //filterpage; losing one slash leaves /filterpage, which
    // is not the registered name filterpage.
    for (const QString &url : others) {
        m_posts.clear();
        bridge().verificationExecuteJumpPage(homePage(), url);
        ASSERT_EQ(m_posts.size(), 1u) << url.toStdString();
        EXPECT_EQ(m_posts[0].body, (ZlvJson{{"url", url.toStdString()}}));
    }
    EXPECT_EQ(m_navigator->depth(), 1);

    // A text that is not a URI opens nothing.
    m_posts.clear();
    // The IPv6 host is never closed by a bracket, so there is no URI to hand on, and not even the
    // download guide is posted.
    bridge().verificationExecuteJumpPage(homePage(), u"http://[::1"_s);
    EXPECT_TRUE(m_posts.empty());
    EXPECT_EQ(m_navigator->depth(), 1);
}

TEST_F(BridgeTest, NativeCallsThatOnlyPrintOrCloseThePages) {
    // callProgram plays the native side and returns the program's reply, here a success with a
    // null value.
    auto response = m_native.callProgram(u"updateToken"_s, ZlvJson{{"token", "x"}});
    EXPECT_TRUE(response.isSuccess());
    EXPECT_TRUE(response.value.isNull());
    EXPECT_TRUE(m_console->contains(u"methodCall.method 收到消息：updateToken"_s));
    EXPECT_TRUE(m_console->contains(u"原生主动调用orvex"_s));
    EXPECT_TRUE(m_console->contains(u"更新 vip 信息"_s));
    EXPECT_TRUE(m_native.callProgram(u"initStatueBar"_s).isSuccess());
    // A method the program does not know is also answered with success, not with "not
    // implemented".
    EXPECT_TRUE(m_native.callProgram(u"somethingElse"_s, ZlvJson::array({1})).isSuccess());

    // The frame is the anchor: its navigator is the root one below it.
    m_navigator->pushNamed(u"medal"_s);
    m_navigator->pushNamed(u"filterpage"_s);
    ASSERT_EQ(m_navigator->depth(), 3);
    // One call closes both pushed pages and leaves the first route, from depth 3 to 1.
    EXPECT_TRUE(m_native.callProgram(u"nativeCloseOrvexController"_s).isSuccess());
    EXPECT_EQ(m_navigator->depth(), 1);
}

TEST_F(BridgeTest, TheAnchorIsAPageWhileItLivesAndTheFrameAfterwards) {
    // A nested navigator inside a page of the root one, like the home screen's pane.
    m_navigator->pushNamed(u"medal"_s);
    QWidget *host = m_navigator->currentRoute()->page();
    auto *nested = new ZlvNavigator(host);
    nested->setRouteTable(&ZLVRoutes::instance().routes());
    // The home builder and the route table are set before start(); the named push after it needs
    // both.
    nested->setHome([](QWidget *context) -> QWidget * { return new BridgeTestPage(context); });
    nested->start();
    nested->pushNamed(u"filterpage"_s);
    auto *coinsPage = nested->currentRoute()->page();
    bridge().setContext(coinsPage);
    EXPECT_EQ(bridge().context(), coinsPage);
    EXPECT_EQ(bridge().anchorNavigator(), nested);
    // Closing works on the anchor's navigator alone: the nested one goes back to its first page,
    // while the root keeps medal, which hosts it.
    m_native.callProgram(u"nativeCloseOrvexController"_s);
    EXPECT_EQ(nested->depth(), 1);
    EXPECT_EQ(m_navigator->depth(), 2);

    nested->pushNamed(u"filterpage"_s);
    bridge().setContext(nested->currentRoute()->page());
    // The page is deleted behind the bridge's back. The bridge must notice and return to the
    // frame, whose navigator is the root one, not keep a pointer to the dead page.
    delete nested->currentRoute()->page();
    EXPECT_EQ(bridge().context(), m_frame.get());
    EXPECT_EQ(bridge().anchorNavigator(), m_navigator);
}

TEST_F(BridgeTest, PushReplacementSetsTheSessionQuietlyAndReplacesTheRoute) {
    auto &session = ZLVUserInfoViewModel::shareInstance();
    // Watches from before the first write, so the count of 0 at the end covers every session
    // change in this test.
    QSignalSpy notifications(&session, &ZlvChangeNotifier::changed);
    const QString defaultIcon = session.userIcon();
    struct Row {
        ZlvJson isVip;
        bool expected;
    };
    // Only the text "1" means VIP: the number 1 and the text "11" do not. The null row stands for
    // leaving the key out, as the loop below does not add it.
    const Row rows[] = {{"1", true}, {"0", false}, {nullptr, false}, {1, false}, {"11", false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.isVip.dump());
        ZlvJson arguments = {
            {"token", "native-token"}, {"babyName", "豆豆"}, {"userId", "u1"}, {"routePath", "medal"}};
        if (!row.isVip.is_null())
            arguments["isVip"] = row.isVip;
        // Set to the opposite first, so a call that leaves the flag alone fails. For "0" it starts
        // as true and has to end as false.
        session.setIsVip(!row.expected);
        const ZlvMethodResponse response = m_native.callProgram(u"pushreplacement"_s, arguments);
        EXPECT_TRUE(response.isSuccess());
        EXPECT_EQ(session.isVip(), row.expected);
    }
    EXPECT_EQ(session.token(), u"native-token"_s);
    EXPECT_EQ(session.babyName(), std::optional<QString>(u"豆豆"_s));
    EXPECT_EQ(session.userId(), std::optional<QString>(u"u1"_s));
    // Without "userIcon" the avatar stays; with one it changes.
    EXPECT_EQ(session.userIcon(), defaultIcon);
    m_native.callProgram(
        u"pushreplacement"_s,
        ZlvJson{{"token", "t2"}, {"userIcon", "https://img/a.png"}, {"routePath", "filterpage"}});
    EXPECT_EQ(session.userIcon(), u"https://img/a.png"_s);
    // Missing fields are not treated alike: the name and the user id are cleared when absent,
    // whereas an absent avatar is kept.
    EXPECT_FALSE(session.babyName().has_value());
    EXPECT_FALSE(session.userId().has_value());

    // The current route was replaced each time, without arguments; the depth stays.
    EXPECT_EQ(m_navigator->depth(), 1);
    ZLV_WAIT_FOR(currentPage()->name == u"filterpage"_s, 10000);
    EXPECT_TRUE(currentPage()->arguments.is_null());
    EXPECT_EQ(notifications.count(), 0);
    EXPECT_TRUE(m_console->contains(u"--pushreplacement："_s));
    // The call is logged, but the tokens it brought must not be in any line.
    for (const QString &line : m_console->lines()) {
        EXPECT_FALSE(line.contains(u"native-token"_s));
        EXPECT_FALSE(line.contains(u"t2"_s));
    }
}

TEST_F(BridgeTest, BadPushReplacementsChangeNothingAndFailBack) {
    auto &session = ZLVUserInfoViewModel::shareInstance();
    session.setToken(u"kept"_s);
    session.setIsVip(false);
    // Each map has one flaw and the rest is usable, so accepting part of it would show, for
    // instance as isVip turning true. The NUL row needs the explicit length 4, as a plain literal
    // would end at the NUL and pass as "new".
    const std::vector<ZlvJson> bad = {
        ZlvJson{{"babyName", "x"}, {"isVip", "1"}, {"routePath", "medal"}}, // no token
        ZlvJson{{"token", 5}, {"isVip", "1"}, {"routePath", "medal"}},      // token not a text
        ZlvJson{{"token", "new\r\nX-Injected: 1"}, {"isVip", "1"}, {"routePath", "medal"}},  // a header line
        ZlvJson{{"token", std::string("new\0", 4)}, {"isVip", "1"}, {"routePath", "medal"}}, // a NUL
        ZlvJson{{"token", "new"}, {"isVip", "1"}},                                           // no routePath
        ZlvJson{{"token", "new"},
                {"isVip", "1"},
                {"routePath", ZlvJson::array({"medal"})}},                 // routePath not a text
        ZlvJson{{"token", "new"}, {"isVip", "1"}, {"routePath", "Medal"}}, // not registered
        ZlvJson::array({"token", "new"}),                                  // not a map
        nullptr,
    };
    for (const ZlvJson &arguments : bad) {
        SCOPED_TRACE(arguments.dump());
        const ZlvMethodResponse response = m_native.callProgram(u"pushreplacement"_s, arguments);
        EXPECT_TRUE(response.isError());
        EXPECT_EQ(response.errorCode, QString::fromUtf8(ZLVMethodChannel::kBadArguments));
        // The token is still the old one even when only the route is wrong, so everything is
        // checked before the first session field is written.
        EXPECT_EQ(session.token(), u"kept"_s);
        EXPECT_FALSE(session.isVip());
        EXPECT_FALSE(session.babyName().has_value());
    }
    EXPECT_EQ(m_navigator->depth(), 1);
    // The start route is still current; looking at the depth alone would not show a replacement.
    EXPECT_EQ(currentPage()->name, ZlvNavigator::defaultRouteName());
}

TEST_F(BridgeTest, JumpAddressesAreReadTolerantlyAndOnlyNonUrisOpenNothing) {
    // Server addresses as they come: raw blanks and CJK, escapes, "+", a lone "%", braces, bars.
    const struct {
        const char *query;
        const char *label;
    } readable[] = {
        {"label=亲子 动画", "亲子 动画"},
        {"label=%E4%BA%B2%E5%AD%90%20%E5%8A%A8%E7%94%BB", "亲子 动画"},
        {"label=a%20b", "a b"},
        {"label=a+b", "a b"},
        {"label=%2B1", "+1"},
        {"label=50%", "50%"},
        {"label=%zz", "%zz"},
        {"label={a}|b", "{a}|b"},
        {"label=", ""},
    };
    // Plus signs become blanks before escapes are decoded: a+b gives "a b", yet %2B1 gives "+1"
    // and not " 1". A percent sign without two hex digits after it stays as text, so 50% and %zz
    // come through whole.
    for (const auto &row : readable) {
        SCOPED_TRACE(row.query);
        m_navigator->popUntilFirst();
        bridge().verificationExecuteJumpPage(homePage(),
                                             prefix() + u"filterpage?"_s + QString::fromUtf8(row.query));
        ASSERT_EQ(m_navigator->depth(), 2);
        EXPECT_EQ(currentPage()->name, u"filterpage"_s);
        EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"label", row.label}}));
    }

    // Only what is no URI even to a tolerant reader, and the empty text, open nothing.
    m_navigator->popUntilFirst();
    // Nobody is signed in, so a wrong hand-over to native code would show up here as a login post.
    for (const QString &url : {u"http://[::1"_s, QString(), u"zlv://[bad host/filterpage"_s}) {
        SCOPED_TRACE(url.toStdString());
        m_posts.clear();
        bridge().verificationExecuteJumpPage(homePage(), url);
        EXPECT_TRUE(m_posts.empty());
        EXPECT_EQ(m_navigator->depth(), 1);
        EXPECT_TRUE(m_console->contains(u"无法解析的跳转地址："_s + url));
    }
}

} // namespace
