// Start-up and the frame: the registration order, every route reachable from the root
// navigator, the home page under "notfound", the overlay, the session provider and no request
// before the home page shows.
#include "app/utils/zlvprogramstartup.h"
#include "account/mine/viewmodel/zelvomineroute.h"
#include "app/myapp.h"
#include "app/pages/home/ui/zlvhomepage.h"
#include "app/utils/zlvmainroutes.h"
#include "platform/channels/zlvinprocessmessenger.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvoverlay.h"
#include "platform/ui/zlvprovider.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvwindowmanager.h"
#include "routes/zlvappmessenger.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvroutes.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvroutetestpage.h"
#include "tests/support/zlvtestwait.h"
#include "uikit/utils/zlvorvexmessagecenter.h"
#include "video/zelvovideoroute.h"
#include "zlvconfig.h"

#include <QPointer>
#include <QWidget>

#include <any>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// QStringList equality depends on order, so this is the exact sequence the registration test
// expects. Entry i also pairs with kStartPages[i]: a route added here needs its page class at the
// same index there.
const QStringList kAllRoutes = {
    u"tv/tvPlayer"_s,
    u"fanschool/detail"_s,
    u"filterpage"_s,
    u"/search"_s,
    u"ZLVArtTrainingDetailPage"_s,
    u"ZLVArtTrainingIntroducePage"_s,
    u"kZLVArtTrainingSearchPage"_s,
    u"zelvocoinstaskcenter"_s,
    u"zelvocoinsdetail"_s,
    u"medal"_s,
    u"medalWear"_s,
};
// Class names as the page's meta object reports them. The first name appears twice because
// "tv/tvPlayer" and "fanschool/detail" both open it.
const QStringList kStartPages = {
    u"VideoDetailPage"_s,
    u"VideoDetailPage"_s,
    u"ZLVFilterPage"_s,
    u"ZLVSearchPage"_s,
    u"ZLVArtTrainingDetailPage"_s,
    u"ZLVArtTrainingIntroducePage"_s,
    u"ZLVArtTrainingSearchPage"_s,
    u"ZLVZelvoCoinsTaskCenterPage"_s,
    u"ZLVCoinsDetailPage"_s,
    u"ZLVMedalPage"_s,
    u"ZLVMedalWearPage"_s,
};

class StartupTest : public ZlvShellTest {
protected:
    void SetUp() override {
        ZlvShellTest::SetUp();
        // Top video sections play through libVLC; keep it silent.
        ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
        // The registries are process-wide singletons, so whatever an earlier test in the same
        // process registered would still be there without these resets.
        resetRegistrars();
        ZLVMethodChannel::resetForTesting();
        ZLVOrvexMessageCenter::resetForTesting();
        ZlvWindowManager::resetForTesting();
    }
    void TearDown() override {
        // The window goes before the registries are cleared, so that pages inside it which
        // deregister on destruction still find their own entries.
        m_window.reset();
        resetRegistrars();
        ZLVMethodChannel::resetForTesting();
        ZLVOrvexMessageCenter::resetForTesting();
        ZlvWindowManager::resetForTesting();
        // The messenger handed to the start-up is a member of this fixture, so the global pointer
        // must not outlive the test.
        ZLVAppMessenger::setMessenger(nullptr);
        ZlvShellTest::TearDown();
    }
    // Clears the three registrars together with the table they fill, so the next registration
    // starts from nothing.
    static void resetRegistrars() {
        ZELVOVideoRoute::resetForTesting();
        ZLVMainRoutes::resetForTesting();
        ZELVOMineRoute::resetForTesting();
        ZLVRoutes::resetForTesting();
    }
    // Runs the start-up into a fresh window and waits for the frame.
    MyApp *startProgram() {
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        MyApp *frame = nullptr;
        ZLVProgramStartup::start(&m_messenger, m_window.get(), [&](MyApp *shown) {
            // Counted inside the callback, because requests sent between this moment and the end
            // of the wait would blur what had gone out before the frame showed.
            requestsWhenShown = service().requests().size();
            frame = shown;
        });
        // A fatal gtest assertion cannot be used in a function that returns a value. A timeout is
        // therefore recorded here and null returned, and each caller stops on its own ASSERT_NE.
        ZLV_EXPECT_WAIT_FOR(frame != nullptr, 10000);
        return frame;
    }

    ZlvInProcessMessenger m_messenger;
    std::unique_ptr<QWidget> m_window;
    // Stays -1 until the frame callback runs, so a start-up that never shows a frame cannot pass
    // for one that made 0 requests.
    qsizetype requestsWhenShown = -1;
};

TEST_F(StartupTest, RoutesRegisterVideoThenMainThenMineAndOnlyOnce) {
    ZLVMainRoutes::instancePluginRoutes();
    EXPECT_EQ(ZLVRoutes::instance().registrationOrder(), kAllRoutes);
    // Running both entry points again must neither append nor reorder: the list stays at 11 names,
    // and the size check below holds the route table to the same count.
    ZLVMainRoutes::instancePluginRoutes();
    (void)ZELVOMineRoute::instance();
    EXPECT_EQ(ZLVRoutes::instance().registrationOrder(), kAllRoutes);
    EXPECT_EQ(ZLVRoutes::instance().routes().size(), size_t(kAllRoutes.size()));
}

TEST_F(StartupTest, TheFrameShowsTheHomePageInsideTheOverlayWithTheSessionProvided) {
    MyApp *frame = startProgram();
    ASSERT_NE(frame, nullptr);
    ZlvNavigator *root = frame->rootNavigator();
    // The home page is the sole entry, not something pushed on top of another route.
    ASSERT_EQ(root->depth(), 1);
    // "notfound" is not registered: the home page shows.
    auto *home = qobject_cast<ZLVHomePage *>(root->currentRoute()->page());
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(frame->overlay()->content(), root);
    EXPECT_EQ(ZlvProvider::of<ZLVUserInfoViewModel>(home), &ZLVUserInfoViewModel::shareInstance());
    EXPECT_EQ(ZLVMethodChannel::instance().context(), frame);
    EXPECT_EQ(ZLVMethodChannel::instance().anchorNavigator(), root);
    // A default-constructed QLocale takes the application's default locale, so this reads the
    // process-wide setting rather than one belonging to the frame.
    EXPECT_EQ(QLocale().name(), u"en_US"_s);
    EXPECT_EQ(frame->palette().color(QPalette::Highlight).rgba(), MyApp::kPrimarySwatch);
    // The app channel lives on the messenger the start-up was given.
    EXPECT_TRUE(m_messenger.hasMessageHandler(QString::fromUtf8(zlvconfig::kAppChannel)));

    // Without a stored token nothing went out before the home page, and no user query follows.
    EXPECT_EQ(requestsWhenShown, 0);
    // Waits for the console line about the token first. Without it the two emptiness checks below
    // could pass simply because the token lookup had not happened yet.
    ZLV_WAIT_FOR(m_console->contains(u"取到token："_s), 10000);
    EXPECT_TRUE(service().requests(u"/mes/queryMesUserInfo"_s).isEmpty());
    EXPECT_TRUE(service().requests(u"/mes/queryMesVipInfo"_s).isEmpty());
}

TEST_F(StartupTest, AStoredTokenStartsTheUserQueryWithoutDelayingTheFrame) {
    // Stored before the start-up runs, so that its token lookup finds it.
    storeToken(ZlvSampleService::validToken());
    MyApp *frame = startProgram();
    ASSERT_NE(frame, nullptr);
    // Even with a token the count is 0 when the frame shows; the query is only awaited afterwards.
    EXPECT_EQ(requestsWhenShown, 0);
    ZLV_WAIT_FOR(!service().requests(u"/mes/queryMesUserInfo"_s).isEmpty(), 10000);
}

TEST_F(StartupTest, EveryRouteIsReachableFromTheRootNavigator) {
    MyApp *frame = startProgram();
    ASSERT_NE(frame, nullptr);
    ZlvNavigator *root = frame->rootNavigator();
    for (qsizetype i = 0; i < kAllRoutes.size(); ++i) {
        SCOPED_TRACE(kAllRoutes[i].toStdString());
        ZlvRoute *route = root->pushNamed(kAllRoutes[i], ZlvJson{{"videoId", "42"}});
        ASSERT_NE(route, nullptr);
        ASSERT_NE(route->page(), nullptr);
        EXPECT_EQ(QString::fromUtf8(route->page()->metaObject()->className()), kStartPages[i]);
        // The pages that are still stand-ins show what they were opened with.
        if (auto *page = dynamic_cast<ZlvRouteTestPage *>(route->page())) {
            EXPECT_EQ(page->pageName(), kStartPages[i]);
            EXPECT_EQ(page->routeName(), kAllRoutes[i]);
            EXPECT_EQ(page->argumentsText(), u"{\"videoId\":\"42\"}"_s);
        }
        // Returns to the home page so that pages do not pile up across the eleven passes; route is
        // not used after this.
        root->popUntilFirst();
    }
    // "medalWear" takes a list of medals rather than a map.
    ZlvRoute *wear = root->pushNamed(u"medalWear"_s, ZlvJson::array({ZlvJson{{"medalId", 1}}}));
    ASSERT_NE(wear, nullptr);
    EXPECT_EQ(wear->arguments().json, ZlvJson::array({ZlvJson{{"medalId", 1}}}));
    // Carries a C++ value instead of JSON; valueAs gives a null pointer unless the route still
    // holds that very type.
    ZlvRoute *typed =
        root->pushNamed(u"medalWear"_s, ZlvRouteArguments::fromValue(std::any(std::vector<int>{1, 2})));
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(typed->arguments().valueAs<std::vector<int>>(), nullptr);

    // Names are matched exactly; an unknown one is written to the console and ignored.
    const int depth = root->depth();
    // Differs from the registered "medal" only in its capital letter.
    EXPECT_EQ(root->pushNamed(u"Medal"_s), nullptr);
    EXPECT_EQ(root->pushNamed(u"notfound"_s), nullptr);
    EXPECT_EQ(root->depth(), depth);
    EXPECT_TRUE(m_console->contains(u"\"Medal\""_s));
    EXPECT_TRUE(m_console->contains(u"\"notfound\""_s));
}

TEST_F(StartupTest, TheVideoPageHoldsDesktopFullscreenWhileItLives) {
    MyApp *frame = startProgram();
    ASSERT_NE(frame, nullptr);
    ZlvNavigator *root = frame->rootNavigator();
    auto &center = ZLVOrvexMessageCenter::shareInstance();
    // Another holder of the name keeps its registration when the page goes.
    QObject other;
    int otherCalls = 0;
    center.registerMessage(u"desktop_fullscreen"_s, &other, [&](ZlvJson) { ++otherCalls; });

    ZlvRoute *route = root->pushNamed(u"tv/tvPlayer"_s, ZlvJson{{"videoId", "42"}});
    ASSERT_NE(route, nullptr);
    // QPointer turns null once the page is destroyed, which makes the destruction observable
    // below.
    QPointer<QWidget> page = route->page();
    // One registration belongs to other and one to the video page, under the same name.
    EXPECT_EQ(center.registrationCount(u"desktop_fullscreen"_s), 2);
    center.orvexPostNotification(u"desktop_fullscreen"_s, ZlvJson{{"on", true}});
    EXPECT_EQ(otherCalls, 1);
    EXPECT_EQ(root->depth(), 2);

    root->popUntilFirst();
    // Popping need not destroy the page at once, so the count is read only after it is really
    // gone.
    ZLV_WAIT_FOR(page.isNull(), 10000);
    EXPECT_EQ(center.registrationCount(u"desktop_fullscreen"_s), 1);
    // The callback captures locals of this test by reference, so it is removed before they go out
    // of scope.
    center.removeMessage(u"desktop_fullscreen"_s, &other);
    EXPECT_EQ(center.registrationCount(u"desktop_fullscreen"_s), 0);
}

} // namespace
