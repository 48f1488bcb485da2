// The home screen: start-up (default city, handlers, the first tab), tab clicks with the pane's
// pages, the route generator's two kinds of names, the four messages, the search box and the
// avatar, and tab pages kept with their scroll position.
#include "account/mine/ui/zlvdownloadguide.h"
#include "account/mine/ui/zlvloginregister.h"
#include "account/mine/ui/zlvminescreenpadpage.h"
#include "account/mine/viewmodel/zelvomineroute.h"
#include "app/pages/home/ui/zlvhomerigthtopbar.h"
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/pages/home/ui/zlvhometabbody.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "app/pages/home/viewmodel/homeviewmodel.h"
#include "app/pages/mall/ui/zlvmallhomepage.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvroute.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvsectionprogrammecard.h"
#include "sections/core/uisection/zlvsectionprogrammegridbase.h"
#include "tests/app/hometestfixture.h"
#include "tests/support/zlvdoubleclick.h"
#include "tests/support/zlvhugeanswer.h"
#include "tests/support/zlvpointer.h"
#include "uikit/utils/zlvbackdropfilterblur.h"
#include "video/pages/videodetailpage.h"

#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {
const QString kVideoStop = u"kVideoStop"_s;
const QString kTabListPath = u"/mkt/block/getIndexListNew"_s;

// sRGB's relative luminance of a pixel.
double luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

// The pixels of `widget`'s box, as its window draws them, that stand out from the box's ground
// (its commonest colour) at a contrast of 4.5 to 1 or more: the ink of a text one can read there.
int readableInk(QWidget *window, const QWidget *widget) {
    const QImage shot = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    const double groundLuminance = luminance(ground);
    int ink = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double l = luminance(it.key());
        const double contrast = (std::max(l, groundLuminance) + 0.05) / (std::min(l, groundLuminance) + 0.05);
        if (contrast >= 4.5)
            ink += it.value();
    }
    return ink;
}
const QStringList kHandled = {u"kOrvex_Desktop_login_tip_key"_s, u"kOrvex_Desktop_part_goback"_s,
                              u"kOrvex_Desktop_notfound_key"_s, u"kOrvex_Desktop_route_key"_s};
} // namespace

class HomePageTest : public HomeTest {
protected:
    // The home page with its tabs loaded.
    ZLVHomePage *loadedHome() {
        ZLVHomePage *home = startHome();
        if (home) {
            ZLV_EXPECT_WAIT_FOR(home->tabColumn()->rows().size() == 10, 10000);
        }
        return home;
    }
    void clickRow(ZLVHomePage *home, int index) {
        ZLVHomeTabRow *row = home->tabColumn()->rows().value(index);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton);
    }
    [[nodiscard]] static QString currentPane(ZLVHomePage *home) {
        return home->paneNavigator()->currentRoute()->name();
    }
    [[nodiscard]] ZlvRoute *topRootRoute() const { return m_root->currentRoute(); }
};

TEST_F(HomePageTest, StartSeedsTheDefaultCityRegistersTheHandlersAndShowsTheFirstTab) {
    // The fixture records "kOrvex_Desktop_route_key" itself.
    std::map<QString, int> before;
    for (const QString &name : kHandled)
        before[name] = ZLVOrvexMessageCenter::shareInstance().registrationCount(name);
    ZLVHomePage *home = startHome();
    ASSERT_NE(home, nullptr);
    const ZLVLocationManager &location = ZLVLocationManager::shareInstance();
    EXPECT_EQ(location.cityName(), u"长沙市"_s);
    EXPECT_EQ(location.cityCode(), u"430100"_s);
    EXPECT_EQ(location.lat(), u"28.239451"_s);
    EXPECT_EQ(location.lng(), u"113.044553"_s);
    for (const QString &name : kHandled)
        EXPECT_EQ(ZLVOrvexMessageCenter::shareInstance().registrationCount(name), before[name] + 1)
            << name.toStdString();

    // "/home" is generated too: it posts "kVideoStop" and shows the tab body, loading first.
    EXPECT_EQ(currentPane(home), u"/home"_s);
    EXPECT_EQ(postsOf(kVideoStop), 1);
    EXPECT_EQ(home->tabPages()->currentWidget()->property("text").toString(), u"正在加载数据......"_s);
    ASSERT_NE(home->topBar(), nullptr);
    EXPECT_EQ(home->topBar()->height(), ZLVHomeRigthTopbar::kHeight);
    EXPECT_EQ(home->tabColumn()->width(), 120);

    ZLV_WAIT_FOR(home->tabColumn()->rows().size() == 10, 10000);
    auto *first = qobject_cast<ZLVHomeScreenTemplate *>(home->tabPages()->currentWidget());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->item().code, u"APP_HOT_PROGRAM"_s);
    EXPECT_TRUE(home->tabColumn()->rows()[0]->item().isSelectedStyle());
    EXPECT_FALSE(home->tabColumn()->rows()[1]->item().isSelectedStyle());
    EXPECT_EQ(NavigatorMachine::sharedInstance().navigatorContext(), first->parentWidget()->parentWidget());

    m_window.reset();
    for (const QString &name : kHandled)
        EXPECT_EQ(ZLVOrvexMessageCenter::shareInstance().registrationCount(name), before[name])
            << name.toStdString();
}

TEST_F(HomePageTest, ATabClickSwitchesTheTabOnlyWhenItChangesAndFollowsTheTopBarRule) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    posts.clear();

    clickRow(home, 0); // already selected
    EXPECT_TRUE(posts.isEmpty());

    clickRow(home, 4); // the mall
    EXPECT_EQ(postsOf(kVideoStop), 1);
    EXPECT_EQ(home->topBarViewModel()->selectedIndex(), 4);
    EXPECT_EQ(home->topBar(), nullptr);
    EXPECT_NE(qobject_cast<ZLVMallHomePage *>(home->tabPages()->currentWidget()), nullptr);

    clickRow(home, 1);
    EXPECT_EQ(postsOf(kVideoStop), 2);
    ASSERT_NE(home->topBar(), nullptr);
    EXPECT_FALSE(home->topBar()->backButtonVisible());
    EXPECT_TRUE(home->topBar()->searchBox()->text().isEmpty());
}

TEST_F(HomePageTest, SearchOpensInsideThePaneAndATabClickPopsBackToTheTabs) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    posts.clear();
    QLineEdit *search = home->topBar()->searchBox();
    EXPECT_EQ(search->size(), QSize(200, 30));
    EXPECT_EQ(search->placeholderText(), u"搜索"_s);
    QTest::keyClicks(search, u"dino"_s);
    QTest::keyClick(search, Qt::Key_Return);

    EXPECT_EQ(currentPane(home), u"/search"_s);
    EXPECT_EQ(home->paneNavigator()->currentRoute()->arguments().json, ZlvJson({{"searchText", "dino"}}));
    EXPECT_EQ(m_root->depth(), 1); // inside the pane, not over the window
    EXPECT_EQ(postsOf(kVideoStop), 1);
    ZLV_WAIT_FOR(home->topBar() == nullptr, 2000);
    EXPECT_FALSE(home->topBarViewModel()->topBarVisible());

    clickRow(home, 3);
    EXPECT_EQ(home->paneNavigator()->depth(), 1);
    EXPECT_EQ(currentPane(home), u"/home"_s);
    EXPECT_EQ(home->topBarViewModel()->selectedIndex(), 3);
    ASSERT_NE(home->topBar(), nullptr);
    EXPECT_TRUE(home->topBar()->searchBox()->text().isEmpty()); // a fresh bar

    // An empty box opens the search page with an empty text.
    QTest::keyClick(home->topBar()->searchBox(), Qt::Key_Return);
    EXPECT_EQ(home->paneNavigator()->currentRoute()->arguments().json, ZlvJson({{"searchText", ""}}));
}

TEST_F(HomePageTest, WhateverPopsThePaneBackToTheTabsBringsTheTopBarBack) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    ZlvNavigator *pane = home->paneNavigator();
    const std::function<void()> backs[] = {
        [this] { QTest::keyClick(m_window.get(), Qt::Key_Escape); },
        [this] {
            QTest::mousePress(m_window.get(), Qt::BackButton, {}, QPoint(300, 300));
            QTest::mouseRelease(m_window.get(), Qt::BackButton, {}, QPoint(300, 300));
        },
        [] { NavigatorMachine::sharedInstance().pop(); },
    };
    for (const auto &back : backs) {
        pane->pushNamed(u"/search"_s, ZlvJson{{"searchText", "x"}});
        ZLV_WAIT_FOR(home->topBar() == nullptr, 2000);
        back();
        EXPECT_EQ(pane->depth(), 1);
        ASSERT_NE(home->topBar(), nullptr);
        EXPECT_TRUE(home->topBar()->isVisible());
        EXPECT_TRUE(home->topBarViewModel()->topBarVisible());
    }

    // The art tab keeps the bar hidden when its pages go back.
    clickRow(home, 5);
    ZLV_WAIT_FOR(home->topBar() == nullptr, 2000);
    pane->pushNamed(u"filterpage"_s, ZlvJson{{"label", "all"}});
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    EXPECT_EQ(pane->depth(), 1);
    EXPECT_EQ(home->topBar(), nullptr);
    EXPECT_FALSE(home->topBarViewModel()->topBarVisible());
}

TEST_F(HomePageTest, TheBackButtonShowsThroughTheBackStateCallbackAndPopsThePane) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    ZLVHomeRigthTopbar *bar = home->topBar();
    ASSERT_NE(bar, nullptr);
    QPushButton *back = bar->backButton();
    EXPECT_FALSE(back->isVisible());
    NavigatorMachine::sharedInstance().backStateCallback()(true);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(back->text(), u"返回"_s);

    // An unregistered name keeps the bar; its back button takes the pane back and hides itself.
    home->paneNavigator()->pushNamed(u"kZLVHomeKnowledgePage"_s);
    ASSERT_EQ(home->paneNavigator()->depth(), 2);
    ASSERT_EQ(home->topBar(), bar);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(home->paneNavigator()->depth(), 1);
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(bar->backButtonVisible());
}

TEST_F(HomePageTest, AnUnregisteredNameShowsTheOneSetOfTabPagesInTheNewRoute) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    posts.clear();
    QStackedWidget *pages = home->tabPages();
    const int pageCount = pages->count();

    ASSERT_NE(home->paneNavigator()->pushNamed(u"kZLVHomeKnowledgePage"_s, ZlvJson::object()), nullptr);
    EXPECT_EQ(postsOf(kVideoStop), 1);
    EXPECT_EQ(home->paneNavigator()->depth(), 2);
    auto *body = qobject_cast<ZLVHomeTabBody *>(home->paneNavigator()->currentRoute()->page());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->pages(), pages);
    EXPECT_EQ(home->tabPages()->count(), pageCount);
    ASSERT_NE(home->topBar(), nullptr); // the top bar keeps its state

    clickRow(home, 1);
    EXPECT_EQ(home->paneNavigator()->depth(), 1);
    auto *first = qobject_cast<ZLVHomeTabBody *>(home->paneNavigator()->currentRoute()->page());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pages(), pages);
    EXPECT_EQ(pages->currentWidget(), home->topBarViewModel()->pages()[1]);
    ZLV_WAIT_FOR(home->paneNavigator()->findChildren<ZLVHomeTabBody *>().size() == 1, 3000);
    EXPECT_EQ(home->tabPages(), pages);
}

TEST_F(HomePageTest, TheMedalPagesOfTheMineRoutesOpenInsideThePane) {
    ZELVOMineRoute::resetForTesting();
    (void)ZELVOMineRoute::instance();
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    for (const QString &name : {u"medal"_s, u"medalWear"_s}) {
        SCOPED_TRACE(name.toStdString());
        ZlvRoute *route = home->paneNavigator()->pushNamed(name, ZlvJson::array({ZlvJson{{"medalId", 1}}}));
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(m_root->depth(), 1);
        ASSERT_NE(route->page(), nullptr);
        EXPECT_EQ(route->name(), name);
        EXPECT_EQ(QString::fromLatin1(route->page()->metaObject()->className()),
                  name == u"medal"_s ? u"ZLVMedalPage"_s : u"ZLVMedalWearPage"_s);
        home->paneNavigator()->popUntilFirst();
    }
    ZELVOMineRoute::resetForTesting();
}

TEST_F(HomePageTest, TheRouteKeyOpensTheVideoPageOverTheWholeWindowAfterStoppingVideos) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    QLineEdit *search = home->topBar()->searchBox();
    QTest::keyClick(search, Qt::Key_Return); // a page open in the pane
    posts.clear();
    bodies.clear();

    // The real detail page this time.
    ZLVRoutes::instance().registerRoutesWithMap(
        {{u"tv/tvPlayer"_s, [](QWidget *context) -> QWidget * { return new VideoDetailPage(context); }}});
    ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(u"kOrvex_Desktop_route_key"_s,
                                                                 ZlvJson{{"videoId", "v-bear-2025-01"}});
    // "kVideoStop" went out first, then the video page opened on the root navigator.
    ASSERT_EQ(posts, (QStringList{u"kOrvex_Desktop_route_key"_s, kVideoStop}));
    EXPECT_EQ(m_root->depth(), 2);
    EXPECT_EQ(topRootRoute()->name(), u"tv/tvPlayer"_s);
    EXPECT_EQ(topRootRoute()->arguments().json, ZlvJson({{"videoId", "v-bear-2025-01"}}));
    auto *page = qobject_cast<VideoDetailPage *>(topRootRoute()->page());
    ASSERT_NE(page, nullptr);
    ZLV_EXPECT_WAIT_FOR(page->size() == m_window->size(), 5000); // over the whole window
    ZLV_EXPECT_WAIT_FOR(!service().requests(u"/common/queryResItemDetail/v2"_s).isEmpty(), 10000);
    m_root->pop();
    EXPECT_EQ(currentPane(home), u"/search"_s);
}

TEST_F(HomePageTest, LoginTipAndNotFoundOpenTheirDialogsAndPartGoBackShowsTheTopBar) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    ZLVOrvexMessageCenter &center = ZLVOrvexMessageCenter::shareInstance();

    center.orvexPostNotification(u"kOrvex_Desktop_login_tip_key"_s, ZlvJson::object());
    ASSERT_EQ(m_root->depth(), 2);
    ASSERT_TRUE(topRootRoute()->isDialog());
    auto *login = qobject_cast<ZLVLoginRegister *>(topRootRoute()->page());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->size(), m_root->size());
    QTest::mouseClick(login->backdrop(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(m_console->contains(u"点击了关闭--"_s));
    EXPECT_EQ(m_root->depth(), 1);

    center.orvexPostNotification(u"kOrvex_Desktop_notfound_key"_s, ZlvJson{{"url", "zlv://x/unknown"}});
    ASSERT_EQ(m_root->depth(), 2);
    auto *guide = qobject_cast<ZLVDownloadGuide *>(topRootRoute()->page());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->size(), m_root->size());
    QTest::mouseClick(guide->backdrop(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(m_root->depth(), 1);

    clickRow(home, 5); // art: no top bar
    EXPECT_EQ(home->topBar(), nullptr);
    center.orvexPostNotification(u"kOrvex_Desktop_part_goback"_s);
    EXPECT_TRUE(home->topBarViewModel()->topBarVisible());
    EXPECT_NE(home->topBar(), nullptr);
    EXPECT_TRUE(m_console->contains(u" --kOrvex_Desktop_part_goback"_s));
}

TEST_F(HomePageTest, ADialogsCloseRemovesExactlyItsOwnDialog) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    ZLVOrvexMessageCenter &center = ZLVOrvexMessageCenter::shareInstance();
    center.orvexPostNotification(u"kOrvex_Desktop_login_tip_key"_s, ZlvJson::object());
    auto *login = qobject_cast<ZLVLoginRegister *>(topRootRoute()->page());
    ASSERT_NE(login, nullptr);
    center.orvexPostNotification(u"kOrvex_Desktop_notfound_key"_s, ZlvJson::object());
    ASSERT_EQ(m_root->depth(), 3);
    auto *guide = qobject_cast<ZLVDownloadGuide *>(topRootRoute()->page());
    ASSERT_NE(guide, nullptr);

    // The login dialog under the guide: only the login dialog goes.
    QTest::mouseClick(login->backdrop(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(m_console->contains(u"点击了关闭--"_s));
    ASSERT_EQ(m_root->depth(), 2);
    EXPECT_EQ(topRootRoute()->page(), guide);
    QTest::mouseClick(guide->backdrop(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(m_root->depth(), 1);
}

TEST_F(HomePageTest, TheAvatarAsksForALoginWithoutATokenAndOpensTheMineTabWithOne) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    ZlvNetworkImage *avatar = home->topBar()->avatar();
    EXPECT_EQ(avatar->size(), QSize(34, 34));
    EXPECT_TRUE(avatar->isCircle());
    EXPECT_EQ(avatar->url(), ZLVUserInfoViewModel::defaultUserIcon());

    QTest::mouseClick(avatar, Qt::LeftButton);
    ASSERT_EQ(m_root->depth(), 2);
    EXPECT_NE(qobject_cast<ZLVLoginRegister *>(topRootRoute()->page()), nullptr);
    m_root->pop();

    ZLVUserInfoViewModel::shareInstance().setToken(ZlvSampleService::validToken());
    QTest::mouseClick(home->topBar()->avatar(), Qt::LeftButton);
    EXPECT_EQ(m_root->depth(), 1);
    EXPECT_EQ(home->topBarViewModel()->selectedIndex(), 9);
    ZLV_WAIT_FOR(home->topBar() == nullptr, 2000);
    EXPECT_NE(qobject_cast<ZLVMineScreenPadPage *>(home->tabPages()->currentWidget()), nullptr);
}

TEST_F(HomePageTest, TheAvatarFollowsTheSessionAndAsksForALoginRightAfterSigningOut) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    const QString icon = service().origin() + u"/img/豆豆头像.jpg"_s;
    session.setToken(ZlvSampleService::validToken());
    session.setUserIcon(icon);
    session.notifyListeners();
    EXPECT_EQ(home->topBar()->avatar()->url(), icon);
    EXPECT_TRUE(m_console->contains(u"---viewmodel.userIcon = "_s + icon));

    bool signedOut = false;
    session.excuteExitAndUpdate([&signedOut] { signedOut = true; });
    // Before the session has even notified, the tap already asks for a login.
    QTest::mouseClick(home->topBar()->avatar(), Qt::LeftButton);
    EXPECT_TRUE(m_console->contains(u"点击我的"_s));
    ASSERT_EQ(m_root->depth(), 2);
    EXPECT_NE(qobject_cast<ZLVLoginRegister *>(topRootRoute()->page()), nullptr);
    EXPECT_EQ(home->topBarViewModel()->selectedIndex(), 0);
    ZLV_WAIT_FOR(signedOut, 5000);
    EXPECT_EQ(home->topBar()->avatar()->url(), ZLVUserInfoViewModel::defaultUserIcon());
}

TEST_F(HomePageTest, ATabPageIsMadeOnceAndKeepsItsScrollPosition) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    auto *first = qobject_cast<ZLVHomeScreenTemplate *>(home->tabPages()->currentWidget());
    ASSERT_NE(first, nullptr);
    ZLV_WAIT_FOR(!first->sections().isEmpty(), 10000);
    QScrollBar *bar = first->scrollController()->verticalScrollBar();
    ZLV_WAIT_FOR(bar->maximum() > 200, 5000);
    bar->setValue(200);

    clickRow(home, 1);
    clickRow(home, 0);
    EXPECT_EQ(home->tabPages()->currentWidget(), first);
    EXPECT_EQ(bar->value(), 200);
    // The first tab's page data and the second's, each once: going back and forth asks for none again.
    ZLV_WAIT_FOR(service().requests(u"/mkt/block/getByIndex"_s).size() == 2, 10000);
    const auto pagesBefore = home->tabPages()->count();
    for (int index : {1, 0, 1, 0})
        clickRow(home, index);
    // A page made again would ask at once, or after its token read: give both a few turns.
    QTest::qWait(300);
    EXPECT_EQ(service().requests(u"/mkt/block/getByIndex"_s).size(), 2);
    EXPECT_EQ(home->tabPages()->count(), pagesBefore);
    EXPECT_EQ(home->tabPages()->currentWidget(), first);
}

// The first click of a double click on the avatar opens the login dialog; the second press lands
// on its backdrop and leaves it open.
TEST_F(HomePageTest, ADoubleClickOnTheAvatarLeavesTheLoginDialogOpen) {
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    ZlvNetworkImage *avatar = home->topBar()->avatar();
    const QPoint at = avatar->mapTo(m_window.get(), avatar->rect().center());
    zlvDoubleClick(avatar);
    ASSERT_EQ(m_root->depth(), 2);
    auto *login = qobject_cast<ZLVLoginRegister *>(topRootRoute()->page());
    ASSERT_NE(login, nullptr);
    QWidget *under = m_window->childAt(at);
    EXPECT_TRUE(under == login->backdrop() || login->backdrop()->isAncestorOf(under));
    EXPECT_FALSE(m_console->contains(u"点击了关闭--"_s));
}

// Started while the service cannot give the tab list, the pane says so on its own ground, readably,
// and asks again only when the text is clicked: the list that then arrives shows the tabs.
TEST_F(HomePageTest, AFailedTabListSaysSoReadablyAndAClickOnItAsksAgain) {
    service().setFault(kTabListPath, {.status = 503, .hold = true});
    ZLVHomePage *home = startHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    const auto shown = [home] { return home->tabPages()->currentWidget()->property("text").toString(); };
    // The strokes of a 16 px line of CJK text cover far more than this many pixels.
    constexpr int kInk = 60;

    ZLV_WAIT_FOR(service().heldCount(kTabListPath) == 1, 10000);
    EXPECT_EQ(shown(), u"正在加载数据......"_s);
    EXPECT_GT(readableInk(m_window.get(), home->tabPages()->currentWidget()), kInk);

    ASSERT_TRUE(service().releaseHeld(kTabListPath));
    ZLV_WAIT_FOR(shown() == u"加载失败，点击重试"_s, 10000);
    EXPECT_EQ(m_overlay.errors, QStringList{u"服务器繁忙"_s});
    EXPECT_GT(readableInk(m_window.get(), home->tabPages()->currentWidget()), kInk);
    EXPECT_TRUE(home->tabColumn()->rows().isEmpty());
    // Nothing asks again by itself.
    EXPECT_FALSE(QTest::qWaitFor([this] { return service().requests(kTabListPath).size() > 1; }, 600));

    // Still failing: asked once more, the pane says it is loading until the answer is in, and a
    // second click meanwhile asks nothing; then the text comes back.
    service().setFault(kTabListPath, {.status = 503, .hold = true});
    QTest::mouseClick(home->tabPages()->currentWidget(), Qt::LeftButton);
    ZLV_WAIT_FOR(service().heldCount(kTabListPath) == 1, 10000);
    EXPECT_EQ(shown(), u"正在加载数据......"_s);
    // QTest puts each click past the double-click interval after the one before.
    QTest::mouseClick(home->tabPages()->currentWidget(), Qt::LeftButton);
    EXPECT_FALSE(QTest::qWaitFor([this] { return service().requests(kTabListPath).size() > 2; }, 600));
    EXPECT_EQ(shown(), u"正在加载数据......"_s);
    ASSERT_TRUE(service().releaseHeld(kTabListPath));
    ZLV_WAIT_FOR(m_overlay.errors.size() == 2, 10000);
    ZLV_WAIT_FOR(shown() == u"加载失败，点击重试"_s, 10000);
    EXPECT_EQ(service().requests(kTabListPath).size(), 2);

    service().clearFault(kTabListPath);
    QTest::mouseClick(home->tabPages()->currentWidget(), Qt::LeftButton);
    ZLV_WAIT_FOR(home->tabColumn()->rows().size() == 10, 10000);
    EXPECT_NE(qobject_cast<ZLVHomeScreenTemplate *>(home->tabPages()->currentWidget()), nullptr);
    EXPECT_TRUE(home->tabColumn()->rows()[0]->item().isSelectedStyle());
    EXPECT_EQ(service().requests(kTabListPath).size(), 3);
}

// In a window too short for all ten tabs, the column moves by the wheel and by a drag, which selects
// no tab; the last tab is then in view and a click selects it.
TEST_F(HomePageTest, TheTabColumnScrollsByWheelAndDragWhenTheTabsDoNotFit) {
    ZLVHomePage *home = startHome(QSize(1024, 400));
    ASSERT_NE(home, nullptr);
    ZLV_WAIT_FOR(home->tabColumn()->rows().size() == 10, 10000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    const QList<ZLVHomeTabRow *> rows = home->tabColumn()->rows();
    QScrollArea *list = home->tabColumn()->findChild<QScrollArea *>();
    ASSERT_NE(list, nullptr);
    const QScrollBar *bar = list->verticalScrollBar();
    ZLV_WAIT_FOR(bar->maximum() > 0, 5000);
    const auto shown = [list](QWidget *row) {
        return list->viewport()->rect().contains(QRect(row->mapTo(list->viewport(), QPoint()), row->size()));
    };
    EXPECT_FALSE(shown(rows.last()));

    zlv::test::turnWheel(rows[2], QPoint(0, -120));
    EXPECT_GT(bar->value(), 0);
    zlv::test::turnWheel(rows[2], QPoint(0, 360));
    EXPECT_EQ(bar->value(), 0);

    // A drag up from the fourth tab, further than the list can go.
    zlv::test::drag(rows[3], QPoint(0, -400));
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(home->topBarViewModel()->selectedIndex(), 0);
    ASSERT_TRUE(shown(rows.last()));
    zlv::test::click(rows.last());
    EXPECT_EQ(home->topBarViewModel()->selectedIndex(), 9);
}

// A tab whose sections carry thousands of cards: its grids make the cards near the view only, the
// tab column answers while the tab loads, and the last card of the long grid can be scrolled to.
TEST_F(HomePageTest, ATabOfLongSectionsMakesOnlyTheCardsNearTheViewAndScrollsToItsLastCard) {
    const QString path = u"/mkt/block/getByIndex"_s;
    const QByteArray &answer = zlv::test::hugeAnswer(
        "home sections", [this] { return zlv::test::homeSections(service(), zlv::test::kPageCount); });
    service().setFault(path, {.status = 200, .body = answer, .hold = true});
    ZLVHomePage *home = loadedHome();
    ASSERT_NE(home, nullptr);
    auto *first = qobject_cast<ZLVHomeScreenTemplate *>(home->tabPages()->currentWidget());
    ASSERT_NE(first, nullptr);
    ZLV_WAIT_FOR(service().heldCount(path) == 1, 10000);

    // The answer goes out; a click on the next tab, queued behind it, is answered while it loads.
    ASSERT_TRUE(service().releaseHeld(path));
    ZLV_WAIT_FOR(!service().requests(path).empty(), 10000);
    ZLVHomeTabRow *next = home->tabColumn()->rows().value(1);
    ASSERT_NE(next, nullptr);
    const QPoint middle = next->rect().center();
    QCoreApplication::postEvent(next,
                                new QMouseEvent(QEvent::MouseButtonPress, middle, next->mapToGlobal(middle),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(next,
                                new QMouseEvent(QEvent::MouseButtonRelease, middle, next->mapToGlobal(middle),
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    ZLV_WAIT_FOR(home->tabPages()->currentWidget() != first, 10000);
    clickRow(home, 0);
    ASSERT_EQ(home->tabPages()->currentWidget(), first);
    ZLV_WAIT_FOR(first->isComplete(), 60000);

    ZLVSectionProgrammeGridBase *long_ = nullptr;
    for (ZLVSectionView *view : first->sectionViews()) {
        auto *grid = qobject_cast<ZLVSectionProgrammeGridBase *>(view);
        if (grid && grid->viewModel()->templateKey() == QLatin1String(zlv::test::kHomeSectionsGrid))
            long_ = grid;
    }
    ASSERT_NE(long_, nullptr);
    ZlvFitGrid *grid = long_->grid();
    const int count = zlv::test::homeSectionsGridCount(zlv::test::kPageCount);
    ASSERT_EQ(grid->count(), count);

    QScrollArea *scroll = first->scrollController();
    QWidget *content = scroll->widget();
    // Every grid of the tab holds the rows within the view and a view above and below it, at most.
    const auto withinTheView = [&] {
        for (ZlvFitGrid *each : first->findChildren<ZlvFitGrid *>()) {
            const int columns = each->columnCount();
            const qreal stride = each->count() > columns
                                     ? each->itemGeometry(columns).top() - each->itemGeometry(0).top()
                                     : each->height() + 1;
            const int limit = (int(3 * scroll->viewport()->height() / stride) + 2) * columns;
            EXPECT_LE(each->builtCount(), limit) << each->count();
        }
        EXPECT_LT(first->findChildren<ZLVSectionProgrammeCard *>().size(), count / 4);
    };
    withinTheView();

    // Scrolled to the end of the long grid, its last card is there and shown whole.
    QScrollBar *bar = scroll->verticalScrollBar();
    const int last = count - 1;
    const QRectF place = grid->itemGeometry(last);
    const int bottom = grid->mapTo(content, place.bottomLeft().toPoint()).y();
    bar->setValue(bottom - scroll->viewport()->height() + 20);
    ZLV_WAIT_FOR(grid->itemAt(last) && zlv::test::shownWhole(grid->itemAt(last), Qt::Vertical), 5000);
    EXPECT_EQ(qobject_cast<ZLVSectionProgrammeCard *>(grid->itemAt(last))->titleText(),
              QString::fromStdString(zlv::test::numbered("小猪佩奇 第九季", last)));
    EXPECT_EQ(grid->itemAt(0), nullptr);
    withinTheView();
}
