// The mine screen against the sample service: signed out and in, its taps, the sign-out
// confirmation and the function grid following the window's shape.
#include "account/mine/ui/zlvminescreenpadpage.h"
#include "account/mine/ui/zlvminesignoutdialog.h"
#include "account/mine/ui/zlvminetaparea.h"
#include "account/mine/viewmodel/zlvmineipadviewmodel.h"
#include "platform/core/zlvjson.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvwindow.h"
#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvglobalsectiontemplateprogramme.h"
#include "tests/routes/bridgetestfixture.h"
#include "tests/support/zlvlayoutoracle.h"
#include "tests/support/zlvtestwait.h"

#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
QStringList titlesOf(const ZLVSubmoduleFunctionViewModel &group) {
    QStringList titles;
    for (const auto &item : group.items())
        titles << item.title;
    return titles;
}
} // namespace

class MineScreenTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        ZlvWindow::instance().setSizeForTesting(QSize(1280, 800));
        const auto page = [](QWidget *context) -> QWidget * { return new BridgeTestPage(context); };
        ZLVRoutes::instance().registerRoutesWithMap({{u"zelvocoinstaskcenter"_s, page}});
        m_frame->resize(1280, 800);
        m_frame->show();
    }
    void TearDown() override {
        m_frame.reset();
        ZlvWindow::instance().setSizeForTesting(QSize());
        BridgeTest::TearDown();
    }

    // Signs the sample user in with the profile and VIP records the session fetches.
    void signInWithProfile() {
        storeToken(ZlvSampleService::validToken());
        ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
        session.setToken(ZlvSampleService::validToken());
        session.queryMesUserInfo();
        ZLV_WAIT_FOR(session.mesUserInfo() && session.vipInfo(), 15000);
    }
    ZLVMineScreenPadPage *openMine() {
        m_navigator->push([](QWidget *context) -> QWidget * { return new ZLVMineScreenPadPage(context); });
        auto *page = qobject_cast<ZLVMineScreenPadPage *>(m_navigator->currentRoute()->page());
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The widget of that name (and "title" property) in the page's current content.
    template <typename W = QWidget>
    static W *find(ZLVMineScreenPadPage *page, const QString &name, const QString &title = QString()) {
        for (W *widget : page->scrollArea()->widget()->findChildren<W *>(name))
            if (title.isEmpty() || widget->property("title").toString() == title)
                return widget;
        return nullptr;
    }
    static QString nameShown(ZLVMineScreenPadPage *page) { return find<QLabel>(page, u"mineName"_s)->text(); }
    static void tap(QWidget *widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
    }
    qsizetype historyRequests() { return service().requests(u"/mkt/playHistory"_s).size(); }
    QStringList postNames() const {
        QStringList names;
        for (const auto &post : m_posts)
            names << post.name;
        return names;
    }
};

TEST_F(MineScreenTest, SignedOutShowsTheInvitationAndEveryFixedGroup) {
    ZLVMineScreenPadPage *page = openMine();
    ZLV_WAIT_FOR(historyRequests() == 1 && !page->viewModel()->historyViewModel(), 15000);
    ZLVMineIpadViewModel &model = *page->viewModel();
    EXPECT_TRUE(model.userInfoFunctionViewModel()->items().empty());
    EXPECT_EQ(titlesOf(*model.submoduleFunctionViewModel()),
              (QStringList{u"会员中心"_s, u"徽章系统"_s, u"Zelvo币"_s, u"智能生活"_s}));
    EXPECT_EQ(model.orderViewModel()->items().size(), 5u);
    const QStringList services = titlesOf(*model.serviceViewModel());
    EXPECT_EQ(services.size(), 15);
    EXPECT_EQ(services.constLast(), u"退出登录"_s);
    EXPECT_EQ(model.serviceViewModel()->items().back().route, u"signout"_s);
    EXPECT_EQ(
        model.orderViewModel()->jumpUrl(),
        ZLVMineIpadViewModel::webPageRoute(u"%2Fpages%2Forder%2Flist%3Fstatus%3DALL%26hideShare%3D1"_s));
    EXPECT_TRUE(model.orderViewModel()->jumpUrl()->contains(u"activity/web?webUrl=https%3A%2F%2F"_s));

    // The history goes out with the Part's three numbers.
    const auto sent = service().requests(u"/mkt/playHistory"_s).constLast().json;
    EXPECT_EQ(sent, (ZlvJson{{"pageNum", 1}, {"pageSize", 6}, {"recommendStatus", 1}}));

    EXPECT_EQ(nameShown(page), u"请先登录"_s);
    EXPECT_EQ(find<QPushButton>(page, u"mineVipButton"_s)->text(), u"开通会员"_s);
    EXPECT_EQ(find(page, u"mineCounters"_s), nullptr);
    EXPECT_EQ(find<ZLVGlobalSectionTemplateProgramme>(page, QString()), nullptr);
}

TEST_F(MineScreenTest, SignedInShowsUserCountersAndAtMostFourHistoryCards) {
    signInWithProfile();
    ZLVMineScreenPadPage *page = openMine();
    ZLV_WAIT_FOR(page->viewModel()->historyViewModel(), 15000);
    const auto &history = *page->viewModel()->historyViewModel();
    EXPECT_EQ(history.title(), u"观看历史"_s);
    EXPECT_EQ(history.moreLabel(), u"更多 "_s);
    EXPECT_EQ(history.items().size(), 6u);
    EXPECT_EQ(history.maxCount(), 4);

    const auto &profile = *ZLVUserInfoViewModel::shareInstance().mesUserInfo();
    const auto &counters = page->viewModel()->userInfoFunctionViewModel()->items();
    ASSERT_EQ(counters.size(), 4u);
    EXPECT_EQ(titlesOf(*page->viewModel()->userInfoFunctionViewModel()),
              (QStringList{u"粉丝"_s, u"关注"_s, u"获赞"_s, u"喜欢"_s}));
    EXPECT_EQ(counters[0].count, profile.fansNumber);
    EXPECT_EQ(counters[2].count, profile.getLisksNumber);
    EXPECT_EQ(page->scrollArea()->widget()->findChildren<ZLVMineTapArea *>(u"mineCounter"_s).size(), 4);

    EXPECT_EQ(nameShown(page), *ZLVUserInfoViewModel::shareInstance().babyName());
    EXPECT_EQ(find<QLabel>(page, u"mineZelId"_s)->text(), u"ZelvoID："_s + profile.zelId);
    EXPECT_EQ(find<QPushButton>(page, u"mineVipButton"_s)->text(),
              ZLVUserInfoViewModel::shareInstance().isVip() ? u"续费"_s : u"开通会员"_s);
    auto *section = find<ZLVGlobalSectionTemplateProgramme>(page, QString());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->grid()->count(), 4);
}

// On the desktop every route URI ends in the login dialog signed out and in the download guide
// signed in; the two local routes push in the pane only with a token.
TEST_F(MineScreenTest, TapsFollowTheSessionOnTheDesktop) {
    ZLVMineScreenPadPage *page = openMine();
    ZLV_WAIT_FOR(historyRequests() == 1, 15000);
    for (const QString &title : {u"会员中心"_s, u"徽章系统"_s, u"Zelvo币"_s, u"我的钱包"_s})
        tap(find(page, u"mineTile"_s, title));
    tap(find(page, u"mineUserRow"_s));
    EXPECT_EQ(postNames(), QStringList(5, u"kOrvex_Desktop_login_tip_key"_s));
    EXPECT_EQ(m_navigator->depth(), 2);

    m_posts.clear();
    signInWithProfile();
    ZLV_WAIT_FOR(page->viewModel()->historyViewModel(), 15000);
    tap(find(page, u"mineUserRow"_s));
    EXPECT_TRUE(m_posts.empty());
    tap(find(page, u"mineTile"_s, u"会员中心"_s));
    tap(find(page, u"mineCounter"_s));
    find<QToolButton>(page, u"mineQrButton"_s)->click();
    find<QPushButton>(page, u"mineVipButton"_s)->click();
    find<QPushButton>(page, u"mineMoreButton"_s)->click();
    EXPECT_EQ(postNames(), QStringList(5, u"kOrvex_Desktop_notfound_key"_s));
    EXPECT_EQ(m_posts[3].body.value("url", std::string()),
              QString(ZLVNativeRouteUtils::routePrefix() + u"mine/zelvovippage"_s).toStdString());

    tap(find(page, u"mineTile"_s, u"徽章系统"_s));
    ZLV_WAIT_FOR(m_navigator->depth() == 3, 5000);
    EXPECT_EQ(currentPage()->name, u"medal"_s);
    m_navigator->pop();
    ZLV_WAIT_FOR(m_navigator->depth() == 2, 5000);
    tap(find(page, u"mineTile"_s, u"Zelvo币"_s));
    ZLV_WAIT_FOR(m_navigator->depth() == 3, 5000);
    EXPECT_EQ(currentPage()->name, u"zelvocoinstaskcenter"_s);
    EXPECT_EQ(m_posts.size(), 5u);
}

// "取消" keeps the session; "确定" signs out: token and stored token gone, the page signed out,
// and the history answer that was under way for the user never shows.
TEST_F(MineScreenTest, SignOutConfirmationClearsTheSessionAndTheHistory) {
    signInWithProfile();
    ZLVMineScreenPadPage *page = openMine();
    ZLV_WAIT_FOR(page->viewModel()->historyViewModel(), 15000);

    const auto confirmation = [&]() -> ZLVMineSignOutDialog * {
        tap(find(page, u"mineTile"_s, u"退出登录"_s));
        ZlvRoute *route = m_navigator->currentRoute();
        return route ? qobject_cast<ZLVMineSignOutDialog *>(route->page()) : nullptr;
    };
    ZLVMineSignOutDialog *dialog = confirmation();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton *>(u"mineSignOutCancel"_s)->click();
    ZLV_WAIT_FOR(m_navigator->depth() == 2, 5000);
    EXPECT_TRUE(ZLVUserInfoViewModel::shareInstance().isSignedIn());

    // A refresh for the signed-in user is on its way, answered late, when the user signs out.
    const qsizetype before = historyRequests();
    ZlvSampleFault slow;
    slow.stallMs = 800;
    service().setFault(u"/mkt/playHistory"_s, slow);
    page->viewModel()->updateFetchUserInfos();
    ZLV_WAIT_FOR(historyRequests() == before + 1, 15000);
    service().clearFault(u"/mkt/playHistory"_s);
    dialog = confirmation();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton *>(u"mineSignOutConfirm"_s)->click();
    ZLV_WAIT_FOR(m_navigator->depth() == 2 && nameShown(page) == u"请先登录"_s, 5000);
    EXPECT_FALSE(ZLVUserInfoViewModel::shareInstance().isSignedIn());
    EXPECT_FALSE(page->viewModel()->historyViewModel());
    EXPECT_EQ(find(page, u"mineCounters"_s), nullptr);

    // The signed-out request goes out without a token; both answers are in before the check.
    const auto signedOutRequests = [this] {
        qsizetype count = 0;
        for (const auto &request : service().requests(u"/mkt/playHistory"_s))
            count += request.header(u"token"_s).isEmpty();
        return count;
    };
    ZLV_WAIT_FOR(signedOutRequests() == 1 && historyRequests() == before + 2, 15000);
    QTest::qWait(1200);
    EXPECT_FALSE(page->viewModel()->historyViewModel());
    std::optional<QString> stored = u"unread"_s;
    ZlvKeyValueStore::instance().get(ZLVUserInfoViewModel::kTokenKey, nullptr,
                                     [&stored](const ZlvStoreResult &result) { stored = result.value; });
    ZLV_WAIT_FOR(stored != u"unread"_s, 5000);
    EXPECT_FALSE(stored.has_value() && !stored->isEmpty());
}

TEST_F(MineScreenTest, FunctionGridMovesWithTheWindowShape) {
    ZLVMineScreenPadPage *page = openMine();
    const auto gridBesideUser = [&] {
        QWidget *tile = find(page, u"mineTile"_s, u"会员中心"_s);
        QWidget *top = find(page, u"mineTop"_s);
        return tile && top && top->isAncestorOf(tile);
    };
    // The column ends 20 below its last panel: no grid keeps the height of a narrower width.
    const auto endsAfterItsPanels = [&] {
        QTest::qWait(50);
        QWidget *content = page->scrollArea()->widget();
        int bottom = 0;
        for (QWidget *child : content->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            bottom = std::max(bottom, child->geometry().bottom() + 1);
        return content->height() == std::max(bottom + 20, page->scrollArea()->viewport()->height());
    };
    EXPECT_TRUE(page->isLandscape());
    EXPECT_TRUE(gridBesideUser());
    EXPECT_TRUE(endsAfterItsPanels());

    ZlvWindow::instance().setSizeForTesting(QSize(800, 1100));
    ZLV_WAIT_FOR(!page->isLandscape(), 5000);
    EXPECT_FALSE(gridBesideUser());
    EXPECT_NE(find(page, u"mineTile"_s, u"会员中心"_s), nullptr);
    EXPECT_TRUE(endsAfterItsPanels());

    ZlvWindow::instance().setSizeForTesting(QSize(1920, 1080));
    ZLV_WAIT_FOR(page->isLandscape(), 5000);
    EXPECT_DOUBLE_EQ(page->screenWidth(), 1920.0);
    EXPECT_TRUE(gridBesideUser());
}

// In the home screen's pane of a small window the function tiles show their titles whole ("会员中心",
// "徽章系统", "Zelvo币", "智能生活" were cut at 800 x 600). Beside the user block they stand in a row of
// the group's columns; where fewer fit (683 x 384, a 1366 x 768 screen at scale 2, fell into one
// column with a blank beside it) the grid has its own panel below the counters, as in portrait.
TEST_F(MineScreenTest, FunctionTilesShowTheirWholeTitlesInSmallWindows) {
    signInWithProfile();
    ZLVMineScreenPadPage *page = openMine();
    // The history's answer builds the page once more.
    ZLV_WAIT_FOR(find(page, u"mineHistory"_s) != nullptr, 10000);
    const int columns = page->viewModel()->submoduleFunctionViewModel()->columns();
    const struct {
        QSize window;
        bool besideUser;
    } rows[] = {{{683, 384}, false}, {{800, 600}, false}, {{1024, 640}, true}, {{1280, 800}, true}};
    for (const auto &row : rows) {
        const QSize window = row.window;
        SCOPED_TRACE(u"%1x%2"_s.arg(window.width()).arg(window.height()).toStdString());
        ZlvWindow::instance().setSizeForTesting(window);
        m_frame->resize(window.width() - 120, window.height());
        ZLV_WAIT_FOR(page->screenWidth() == window.width(), 5000);
        const auto laidOut = [&] {
            QWidget *tile = find(page, u"mineTile"_s, u"会员中心"_s);
            return tile && tile->isVisible() && tile->width() > 0 &&
                   find(page, u"mineTop"_s)->isAncestorOf(tile) == row.besideUser;
        };
        ZLV_WAIT_FOR(laidOut(), 5000);
        QTest::qWait(0);
        ZLV_WAIT_FOR(laidOut(), 5000);
        QWidget *tile = find(page, u"mineTile"_s, u"会员中心"_s);
        int tiles = 0;
        for (QWidget *shown : page->scrollArea()->widget()->findChildren<QWidget *>(u"mineTile"_s)) {
            if (!shown->isVisible())
                continue;
            ++tiles;
            const QStringList faults = zlvlayout::faultsOf(shown);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        }
        EXPECT_GT(tiles, 0);
        // The function grid's own panel lies below the counters, across the page.
        auto *grid = qobject_cast<ZlvFitGrid *>(tile->parentWidget());
        ASSERT_NE(grid, nullptr);
        if (row.besideUser) {
            // A row of the group's columns has room there, whatever the tile width rule then shows.
            EXPECT_GE(grid->width(), columns * tile->minimumSizeHint().width());
            EXPECT_GT(grid->columnCount(), 1);
        } else {
            QWidget *counters = find(page, u"mineCounters"_s);
            ASSERT_NE(counters, nullptr);
            const int gridTop = grid->mapTo(page->scrollArea()->widget(), QPoint(0, 0)).y();
            EXPECT_GT(gridTop, counters->geometry().bottom());
            EXPECT_GE(grid->width(), page->width() - 2 * (20 + 30));
        }
    }
}
