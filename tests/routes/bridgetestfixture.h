/*
 * Sets up both ends of the app's method channel in one process, so that a test can call the
 * program as the native side would and see what it does. Two connected messengers carry the calls:
 * the program's end is handed to ZLVAppMessenger, and the fake native end records and answers what
 * arrives there. The effects show in three places: the recorded calls, the route and arguments
 * kept by the current page, and the collected posts of the desktop messages. The singletons are
 * reset before they are wired up, and again once the frame with its navigator is gone.
 */
#pragma once

#include "platform/channels/zlvcodecjson.h"
#include "platform/channels/zlvinprocessmessenger.h"
#include "platform/channels/zlvplatformmethodchannel.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "routes/zlvappmessenger.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvroutes.h"
#include "tests/network/zlvshelltestfixture.h"
#include "uikit/utils/zlvorvexmessagecenter.h"
#include "zlvconfig.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#include <vector>

// A page that remembers the route it was built for.
class BridgeTestPage final : public QLabel {
public:
    explicit BridgeTestPage(QWidget *context)
        : QLabel(context) {
        // The route is read once, during construction. Without a route the name and arguments stay
        // empty, and so does the label.
        if (const ZlvRoute *route = ZlvRoute::of(this)) {
            name = route->name();
            arguments = route->arguments().json;
        }
        setText(name);
    }
    QString name;
    ZlvJson arguments;
};

// The native side of the app channel: records what the program asks and can call the program.
struct FakeNative {
    struct Call {
        QString method;
        ZlvJson arguments;
    };

    // Declared before the channel, which holds a pointer to native: members are destroyed in
    // reverse order, so the channel goes first.
    ZlvInProcessMessenger program;
    ZlvInProcessMessenger native;
    std::vector<Call> calls;
    std::unique_ptr<ZlvPlatformMethodChannel> channel;

    FakeNative() {
        ZlvInProcessMessenger::connect(program, native);
        channel =
            std::make_unique<ZlvPlatformMethodChannel>(&native, QString::fromUtf8(zlvconfig::kAppChannel));
        // The handler keeps this, so the object must stay where it was built.
        channel->setMethodCallHandler(
            [this](const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result) {
                // Recorded before the reply, so the call is already in the list when the program
                // hears back. Any method gets the same success with an empty list.
                calls.push_back({call.method, ZlvCodecJson::toJson(call.arguments)});
                result->success(ZlvCodecList{});
            });
    }
    // Calls the program's handelCall over the channel and hands back its answer.
    ZlvMethodResponse callProgram(const QString &method, const ZlvJson &arguments = nullptr) {
        ZlvMethodResponse got;
        // No event loop runs here, so the program has to answer before invokeMethod() returns.
        // Otherwise the check fails and a default response is returned.
        bool answered = false;
        channel->invokeMethod(method, ZlvCodecJson::fromJson(arguments),
                              [&](const ZlvMethodResponse &response) {
                                  got = response;
                                  answered = true;
                              });
        EXPECT_TRUE(answered);
        return got;
    }
};

// Fresh registry, bridge, message centre and session, a fake native side on the messenger, and a
// frame holding a root navigator whose routes are "tv/tvPlayer", "filterpage" and "medal".
class BridgeTest : public ZlvShellTest {
protected:
    void SetUp() override {
        ZlvShellTest::SetUp();
        ZLVRoutes::resetForTesting();
        ZLVMethodChannel::resetForTesting();
        ZLVOrvexMessageCenter::resetForTesting();
        // Set before the bridge is first used below, so that the bridge finds the fake native
        // side.
        ZLVAppMessenger::setMessenger(&m_native.program);
        const auto page = [](QWidget *context) -> QWidget * { return new BridgeTestPage(context); };
        ZLVRoutes::instance().registerRoutesWithMap({{QStringLiteral("tv/tvPlayer"), page},
                                                     {QStringLiteral("filterpage"), page},
                                                     {QStringLiteral("medal"), page}});

        m_frame = std::make_unique<QWidget>();
        m_frame->resize(400, 300);
        auto *layout = new QVBoxLayout(m_frame.get());
        m_navigator = new ZlvNavigator(m_frame.get());
        layout->addWidget(m_navigator);
        // The navigator gets a pointer to the registry's own table, so the registry must not be
        // reset while the navigator lives.
        m_navigator->setRouteTable(&ZLVRoutes::instance().routes());
        m_navigator->setHome(page);
        m_navigator->start(QStringLiteral("notfound"));
        ZLVMethodChannel::instance().setFrameContext(m_frame.get());

        // Record every post of the desktop messages.
        for (const char *name :
             {"kOrvex_Desktop_notfound_key", "kOrvex_Desktop_login_tip_key", "kOrvex_Desktop_route_key"}) {
            // Copied into each callback, because the loop variable is gone by the time a message
            // is posted. All three share one list, which therefore keeps the order of posts across
            // messages.
            const QString messageName = QString::fromUtf8(name);
            ZLVOrvexMessageCenter::shareInstance().registerMessage(messageName, &m_postOwner,
                                                                   [this, messageName](ZlvJson body) {
                                                                       m_posts.push_back({messageName, body});
                                                                   });
        }
    }
    void TearDown() override {
        // Deletes the navigator and its pages as children, while the route table they point to
        // still stands.
        m_frame.reset();
        ZLVMethodChannel::resetForTesting();
        ZLVOrvexMessageCenter::resetForTesting();
        ZLVRoutes::resetForTesting();
        // m_native is a member and outlives TearDown, so the pointer is withdrawn while it is
        // still valid.
        ZLVAppMessenger::setMessenger(nullptr);
        ZlvShellTest::TearDown();
    }

    ZLVMethodChannel &bridge() { return ZLVMethodChannel::instance(); }
    // The first route is the one at the bottom of the stack; the list must not be empty.
    QWidget *homePage() const { return m_navigator->routes().constFirst()->page(); }
    [[nodiscard]] BridgeTestPage *currentPage() const {
        // The unchecked cast holds because the builders set up here all make a BridgeTestPage. A
        // test that shows another kind of page must not use this.
        return static_cast<BridgeTestPage *>(m_navigator->currentRoute()->page());
    }
    void signIn() { ZLVUserInfoViewModel::shareInstance().setToken(ZlvSampleService::validToken()); }

    struct Post {
        QString name;
        ZlvJson body;
    };
    FakeNative m_native;
    QObject m_postOwner;
    std::vector<Post> m_posts;
    std::unique_ptr<QWidget> m_frame;
    // Owned by m_frame through Qt's parent relation, so it is valid only until the frame is reset.
    ZlvNavigator *m_navigator = nullptr;
};
