// The message centre: synchronous delivery, per-callback body copies, removal by owner (also
// while a post runs), dead owners, nested posts and the app event channel.
#include "uikit/utils/zlvorvexmessagecenter.h"
#include "platform/channels/zlvcodecjson.h"
#include "platform/channels/zlveventchannel.h"
#include "platform/channels/zlvinprocessmessenger.h"
#include "platform/core/zlvplatform.h"
#include "routes/zlvappmessenger.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvconsolecapture.h"
#include "zlvconfig.h"

#include <QObject>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class MessageCenterTest : public ::testing::Test {
protected:
    void SetUp() override { ZLVOrvexMessageCenter::resetForTesting(); }
    void TearDown() override {
        ZLVOrvexMessageCenter::resetForTesting();
        ZLVAppMessenger::setMessenger(nullptr);
    }
    ZLVOrvexMessageCenter &center() { return ZLVOrvexMessageCenter::shareInstance(); }
};

TEST_F(MessageCenterTest, PostsReachEveryCallbackInOrderBeforeReturningEachWithItsOwnCopy) {
    QObject first, second;
    QStringList calls;
    ZlvJson secondSaw;
    center().registerMessage(u"kVideoStop"_s, &first, [&](ZlvJson body) {
        calls << u"first"_s;
        body["changed"] = true; // a copy: the next callback must not see this
    });
    center().registerMessage(u"kVideoStop"_s, &second, [&](ZlvJson body) {
        calls << u"second"_s;
        secondSaw = body;
    });
    center().orvexPostNotification(u"kVideoStop"_s, ZlvJson{{"a", 1}});
    EXPECT_EQ(calls, (QStringList{u"first"_s, u"second"_s}));
    EXPECT_EQ(secondSaw, (ZlvJson{{"a", 1}}));

    // An absent body arrives as an empty map; the same callback twice is called twice.
    center().registerMessage(u"kVideoStop"_s, &second, [&](ZlvJson body) { secondSaw = body; });
    calls.clear();
    center().orvexPostNotification(u"kVideoStop"_s);
    EXPECT_EQ(calls.size(), 2);
    EXPECT_TRUE(secondSaw.is_object() && secondSaw.empty());
}

TEST_F(MessageCenterTest, APostThatNobodyHoldsOnlyPrintsTheDebugLine) {
    ZlvConsoleCapture console;
    center().orvexPostNotification(u"kVideoStop"_s);
    EXPECT_TRUE(console.contains(u"开始分发消息："_s));
    EXPECT_FALSE(console.contains(u"存在，准备执行消息队列"_s));

    QObject section;
    int calls = 0;
    center().registerMessage(u"kVideoStop"_s, &section, [&](ZlvJson) { ++calls; });
    center().orvexPostNotification(u"kVideoStop"_s);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(console.contains(u"kVideoStop存在，准备执行消息队列"_s));
}

TEST_F(MessageCenterTest, RemovingTakesOnlyTheOwnersCallbacks) {
    // Two top video sections: disposing one must not silence the other.
    auto one = std::make_unique<QObject>();
    QObject other;
    int oneCalls = 0, otherCalls = 0;
    center().registerMessage(u"kVideoStop"_s, one.get(), [&](ZlvJson) { ++oneCalls; });
    center().registerMessage(u"kVideoStop"_s, &other, [&](ZlvJson) { ++otherCalls; });
    center().orvexPostNotification(u"kVideoStop"_s);
    center().removeMessage(u"kVideoStop"_s, one.get());
    center().orvexPostNotification(u"kVideoStop"_s);
    EXPECT_EQ(oneCalls, 1);
    EXPECT_EQ(otherCalls, 2);
    EXPECT_EQ(center().registrationCount(u"kVideoStop"_s), 1);

    // Names and owners without registrations are ignored.
    center().removeMessage(u"nobody"_s, &other);
    center().removeMessage(u"kVideoStop"_s, one.get());
    EXPECT_EQ(center().registrationCount(u"kVideoStop"_s), 1);

    // An owner that died without removing is skipped, never called.
    auto forgetful = std::make_unique<QObject>();
    int forgetfulCalls = 0;
    center().registerMessage(u"kVideoStop"_s, forgetful.get(), [&](ZlvJson) { ++forgetfulCalls; });
    forgetful.reset();
    center().orvexPostNotification(u"kVideoStop"_s);
    EXPECT_EQ(forgetfulCalls, 0);
    EXPECT_EQ(otherCalls, 3);
}

TEST_F(MessageCenterTest, CallbacksMayRemoveNamesAndPostWhileAPostRuns) {
    QObject home, section, later;
    QStringList calls;
    // The first callback removes its own name and the section's registration of it; the section
    // must then not be called by this post.
    center().registerMessage(u"kOrvex_Desktop_route_key"_s, &home, [&](ZlvJson body) {
        calls << u"home"_s;
        center().removeMessage(u"kOrvex_Desktop_route_key"_s, &home);
        center().removeMessage(u"kOrvex_Desktop_route_key"_s, &section);
        // A post from inside a callback is delivered before the outer post returns.
        center().orvexPostNotification(u"kVideoStop"_s, body);
        calls << u"home done"_s;
    });
    center().registerMessage(u"kOrvex_Desktop_route_key"_s, &section,
                             [&](ZlvJson) { calls << u"section"_s; });
    center().registerMessage(u"kVideoStop"_s, &later, [&](ZlvJson body) {
        calls << u"stop "_s + QString::fromStdString(body.value("videoId", ""));
    });
    center().orvexPostNotification(u"kOrvex_Desktop_route_key"_s, ZlvJson{{"videoId", "7"}});
    EXPECT_EQ(calls, (QStringList{u"home"_s, u"stop 7"_s, u"home done"_s}));
    EXPECT_EQ(center().registrationCount(u"kOrvex_Desktop_route_key"_s), 0);
}

TEST_F(MessageCenterTest, DesktopTestFollowsThePlatformOverride) {
    EXPECT_TRUE(isDeskTop());
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    EXPECT_FALSE(isDeskTop());
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::macos);
    EXPECT_TRUE(isDeskTop());
    ZlvPlatform::setOverrideForTesting(std::nullopt);
}

// The native end of the app event channel: keeps the sink of the centre's subscription.
class NativeEvents final : public ZlvStreamHandler {
public:
    explicit NativeEvents(std::unique_ptr<ZlvEventSink> *sink)
        : m_sink(sink) {}
    std::optional<ZlvStreamError> onListen(const ZlvCodecValue &,
                                           std::unique_ptr<ZlvEventSink> events) override {
        *m_sink = std::move(events);
        return std::nullopt;
    }
    std::optional<ZlvStreamError> onCancel(const ZlvCodecValue &) override { return std::nullopt; }

private:
    std::unique_ptr<ZlvEventSink> *m_sink;
};

TEST_F(MessageCenterTest, ListeningWithoutANativeSideIsQuiet) {
    // The desktop: the app channel's messenger has nobody on its other end.
    ZlvInProcessMessenger program;
    ZLVAppMessenger::setMessenger(&program);
    ZLVOrvexMessageCenter::resetForTesting();
    ZlvConsoleCapture console;
    (void)center();
    ASSERT_NE(center().eventChannel(), nullptr);
    EXPECT_TRUE(ZlvConsoleCapture::linesOf(QtWarningMsg).isEmpty());
    EXPECT_TRUE(ZlvConsoleCapture::linesOf(QtInfoMsg).isEmpty());
    EXPECT_LE(ZlvConsoleCapture::linesOf(QtDebugMsg).size(), 1);
    ZLVOrvexMessageCenter::resetForTesting();
}

TEST_F(MessageCenterTest, EventsOfTheAppEventChannelAreDeliveredLikePosts) {
    ZlvInProcessMessenger program, native;
    ZlvInProcessMessenger::connect(program, native);
    std::unique_ptr<ZlvEventSink> sink;
    const QString name = QString::fromUtf8(zlvconfig::kAppChannel) + u"/eventMedalWear"_s;
    ZlvEventChannel(&native, name).setStreamHandler(std::make_unique<NativeEvents>(&sink));
    ZLVAppMessenger::setMessenger(&program);
    ZLVOrvexMessageCenter::resetForTesting();

    QObject owner;
    QList<ZlvJson> bodies;
    center().registerMessage(u"desktop_fullscreen"_s, &owner, [&](ZlvJson body) { bodies << body; });
    ASSERT_NE(center().eventChannel(), nullptr);
    EXPECT_EQ(center().eventChannel()->name(), name);
    ASSERT_TRUE(sink);

    sink->success(
        ZlvCodecJson::fromJson(ZlvJson{{"messageName", "desktop_fullscreen"}, {"body", {{"on", true}}}}));
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_EQ(bodies.at(0), (ZlvJson{{"on", true}}));

    // Malformed events are dropped and the centre keeps listening.
    sink->success(ZlvCodecJson::fromJson(ZlvJson{{"messageName", 5}, {"body", ZlvJson::object()}}));
    sink->success(ZlvCodecJson::fromJson(ZlvJson{{"messageName", "desktop_fullscreen"}, {"body", "x"}}));
    sink->success(ZlvCodecJson::fromJson(ZlvJson::array({1, 2})));
    sink->error(u"boom"_s, u"native failed"_s);
    sink->success(
        ZlvCodecJson::fromJson(ZlvJson{{"messageName", "desktop_fullscreen"}, {"body", ZlvJson::object()}}));
    EXPECT_EQ(bodies.size(), 2);

    ZLVOrvexMessageCenter::resetForTesting();
}

} // namespace
