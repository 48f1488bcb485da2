// The coins task centre and the coin records page against the sample service.
#include "account/mine/ui/zlvcoinsdetailpage.h"
#include "account/mine/ui/zlvminetaparea.h"
#include "account/mine/ui/zlvpopsigninsuccesshint.h"
#include "account/mine/ui/zlvzelvocoinstaskcenterpage.h"
#include "account/mine/viewmodel/zlvcoinsdetailviewmodel.h"
#include "account/mine/viewmodel/zlvzelvocoinstaskcenterviewmodel.h"
#include "platform/services/zlvclock.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvvirtuallist.h"
#include "platform/ui/zlvwindow.h"
#include "tests/routes/bridgetestfixture.h"
#include "tests/support/zlvdoubleclick.h"
#include "tests/support/zlvhugeanswer.h"
#include "tests/support/zlvtestwait.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {
const QString kSignin = u"/api/v1/task/signin"_s;
// A Wednesday: the week the service hands out runs from Monday 14 to Sunday 20.
const QDate kToday(2026, 12, 16);
} // namespace

class CoinsPagesTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The client and the service agree on the day, whatever the machine's date.
        ZlvClock::setNowForTesting(QDateTime(kToday, QTime(10, 0)));
        service().state()["today"] = kToday.toString(Qt::ISODate).toStdString();
        ZlvWindow::instance().setSizeForTesting(QSize(1280, 800));
        signIn();
        m_frame->resize(1280, 800);
        m_frame->show();
    }
    void TearDown() override {
        m_frame.reset();
        ZlvWindow::instance().setSizeForTesting(QSize());
        ZlvClock::setNowForTesting(std::nullopt);
        BridgeTest::TearDown();
    }

    template <typename Page> Page *open() {
        m_navigator->push([](QWidget *context) -> QWidget * { return new Page(context); });
        auto *page = qobject_cast<Page *>(m_navigator->currentRoute()->page());
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The widget of that name (and "title" or "date" property) in the page's current body.
    template <typename W = QWidget>
    static W *find(QWidget *page, const QString &name, const char *property = nullptr,
                   const QString &value = {}) {
        auto *body = page->findChild<QScrollArea *>()->widget();
        for (W *widget : body->findChildren<W *>(name))
            if (!property || widget->property(property).toString() == value)
                return widget;
        return nullptr;
    }
    static void tap(QWidget *widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
    }
    // The report tags the service received for `page`, in order.
    QStringList reports(const QString &page, const QString &event) {
        QStringList tags;
        for (const auto &request : service().requests(u"/s.gif"_s))
            if (request.queryValue(u"pg"_s) == page && request.queryValue(u"ev"_s) == event)
                tags << request.queryValue(u"tg"_s);
        return tags;
    }
    qsizetype signinPosts() {
        qsizetype posts = 0;
        for (const auto &request : service().requests(kSignin))
            posts += request.method == u"POST"_s;
        return posts;
    }
    static QString balance(QWidget *page) { return find<QLabel>(page, u"coinsBalance"_s)->text(); }
};

// The first visit signs today in: the popup tells tomorrow's reward, the balance grows; the second
// visit gets "202": one toast, no popup.
TEST_F(CoinsPagesTest, TaskCentreSignsTodayInAndShowsThePopupOnce) {
    auto *page = open<ZLVZelvoCoinsTaskCenterPage>();
    EXPECT_NE(page->findChild<QLabel *>(u"coinsTaskCenterLoading"_s), nullptr);
    ZLV_WAIT_FOR(page->popup() && page->viewModel()->coinCount() &&
                     page->viewModel()->coinCount()->amount > 1280,
                 15000);
    ZLV_WAIT_FOR(balance(page) == QString::number(page->viewModel()->coinCount()->amount), 5000);

    const auto &items = page->viewModel()->signinItems();
    const auto expected =
        std::find_if(items.begin(), items.end(), [](const auto &item) { return item.isTomorrow; });
    ASSERT_NE(expected, items.end());
    EXPECT_EQ(expected->date, u"2026-12-17"_s);
    EXPECT_EQ(expected->rewardCoinAmount, 10);
    EXPECT_EQ(page->popup()->findChild<QLabel *>(u"signinSuccessReward"_s)->text(),
              u"明日签到可以获得%1积分"_s.arg(expected->rewardCoinAmount));
    EXPECT_EQ(find(page, u"coinsSigninCell"_s) != nullptr, true);
    EXPECT_EQ(find<QWidget>(page, u"coinsTaskRow"_s) != nullptr, true);
    EXPECT_EQ(page->findChild<QScrollArea *>()->widget()->findChildren<QWidget *>(u"coinsTaskRow"_s).size(),
              3);

    page->popup()->findChild<QPushButton *>(u"signinSuccessConfirm"_s)->click();
    ZLV_WAIT_FOR(!page->popup(), 5000);
    EXPECT_FALSE(page->showSigninSuccess());
    EXPECT_EQ(reports(ZLVZelvoCoinsTaskCenterPage::kPageName, u"view"_s).size(), 1);

    m_navigator->pop();
    ZLV_WAIT_FOR(reports(ZLVZelvoCoinsTaskCenterPage::kPageName, u"exit"_s).size() == 1, 5000);
    auto *again = open<ZLVZelvoCoinsTaskCenterPage>();
    ZLV_WAIT_FOR(m_overlay.count(u"toast:已经签过了"_s) == 1 && again->viewModel()->coinCount(), 15000);
    QTest::qWait(200);
    EXPECT_FALSE(again->popup());
    EXPECT_EQ(m_overlay.count(u"toast:已经签过了"_s), 1);
}

TEST_F(CoinsPagesTest, TaskCentreTapsOnDaysTasksAndButtons) {
    auto *page = open<ZLVZelvoCoinsTaskCenterPage>();
    ZLV_WAIT_FOR(page->popup() && page->viewModel()->taskList().size() == 3, 15000);
    page->popup()->findChild<QPushButton *>(u"signinSuccessConfirm"_s)->click();
    ZLV_WAIT_FOR(!page->popup(), 5000);
    const QString today = ZlvClock::today().toString(u"yyyy-MM-dd"_s);
    ZLV_WAIT_FOR(find(page, u"coinsSigninCard"_s, "date", today), 5000);

    // Today is completed now: a toast and no request. Another day asks the service, which refuses.
    const qsizetype posts = signinPosts();
    tap(find(page, u"coinsSigninCard"_s, "date", today));
    EXPECT_EQ(m_overlay.count(u"toast:已经签过了"_s), 1);
    EXPECT_EQ(signinPosts(), posts);
    const auto other =
        std::find_if(page->viewModel()->signinItems().begin(), page->viewModel()->signinItems().end(),
                     [&](const auto &item) { return item.date != today; });
    ASSERT_NE(other, page->viewModel()->signinItems().end());
    tap(find(page, u"coinsSigninCard"_s, "date", other->date));
    ZLV_WAIT_FOR(m_overlay.count(u"info:仅支持当日签到"_s) == 1, 15000);
    EXPECT_EQ(signinPosts(), posts + 1);

    // A finished task does nothing; an open one jumps from this page and reports.
    tap(find(page, u"coinsTaskButton"_s, "title", u"读一本绘本"_s));
    EXPECT_TRUE(m_posts.empty());
    tap(find(page, u"coinsTaskButton"_s, "title", u"观看一集动画"_s));
    ASSERT_EQ(m_posts.size(), 1u);
    EXPECT_EQ(m_posts[0].name, u"kOrvex_Desktop_notfound_key"_s);
    EXPECT_EQ(bridge().context(), page);

    find<ZlvNetworkImage>(page, u"coinsExchangeButton"_s)->clicked();
    find<ZlvNetworkImage>(page, u"coinsBannerButton"_s)->clicked();
    find<ZlvNetworkImage>(page, u"coinsBottomButton"_s)->clicked();
    EXPECT_EQ(m_posts.size(), 4u);
    ZLV_WAIT_FOR(reports(ZLVZelvoCoinsTaskCenterPage::kPageName, u"click"_s).size() == 5, 5000);
    EXPECT_EQ(
        reports(ZLVZelvoCoinsTaskCenterPage::kPageName, u"click"_s),
        (QStringList{u"signin"_s, u"task"_s, u"integralExchange"_s, u"lottery"_s, u"integralExchange"_s}));
}

// The records button opens the records page itself, whatever its card's target says.
TEST_F(CoinsPagesTest, RecordsButtonOpensTheRecordsPageWithAnEmptyTarget) {
    ZlvJson layout = service().data(u"mine-coins-layouts"_s)["taskcenter"];
    layout["blockList"][0]["cardList"][0]["eventTarget"] = "";
    service().addPlainRoute(
        u"GET"_s, u"/api/v1/layout/pages/taskcenter"_s,
        [layout](const ZlvSampleRequest &) { return ZlvSampleReply::json(layout); }, true);
    auto *page = open<ZLVZelvoCoinsTaskCenterPage>();
    ZLV_WAIT_FOR(find(page, u"coinsDetailButton"_s), 15000);
    const int depth = m_navigator->depth();
    find<ZlvNetworkImage>(page, u"coinsDetailButton"_s)->clicked();
    ZLV_WAIT_FOR(m_navigator->depth() == depth + 1, 5000);
    EXPECT_NE(qobject_cast<ZLVCoinsDetailPage *>(m_navigator->currentRoute()->page()), nullptr);
    EXPECT_TRUE(m_posts.empty());
}

TEST_F(CoinsPagesTest, RecordsPageTabsSignsAndButtons) {
    auto *page = open<ZLVCoinsDetailPage>();
    EXPECT_NE(page->findChild<QLabel *>(u"coinsDetailLoading"_s), nullptr);
    ZLV_WAIT_FOR(find(page, u"coinsRecordRow"_s), 15000);
    const auto variates = [&] {
        QStringList shown;
        for (QLabel *label :
             page->findChild<QScrollArea *>()->widget()->findChildren<QLabel *>(u"coinsRecordVariate"_s))
            shown << label->text();
        return shown;
    };
    EXPECT_EQ(variates(), (QStringList{u"+15"_s, u"-200"_s, u"+10"_s, u"-50"_s, u"+20"_s}));
    EXPECT_EQ(balance(page), u"1280"_s);

    tap(find(page, u"coinsTab"_s, "title", u"只看支出"_s));
    ZLV_WAIT_FOR(variates() == (QStringList{u"-200"_s, u"-50"_s}), 15000);
    EXPECT_EQ(service().requests(u"/api/v1/coin/detail"_s).constLast().queryValue(u"variation"_s),
              u"expense"_s);
    EXPECT_EQ(service().requests(u"/api/v1/coin"_s).size(), 1);

    find<ZlvNetworkImage>(page, u"coinsRuleButton"_s)->clicked();
    find<ZlvNetworkImage>(page, u"coinsOpenVipButton"_s)->clicked();
    find<ZlvNetworkImage>(page, u"coinsLotteryButton"_s)->clicked();
    EXPECT_EQ(m_posts.size(), 3u);
    ZLV_WAIT_FOR(reports(ZLVCoinsDetailPage::kPageName, u"click"_s).size() == 3, 5000);
    EXPECT_EQ(reports(ZLVCoinsDetailPage::kPageName, u"click"_s),
              (QStringList{u"rule"_s, u"openvip"_s, u"lottery"_s}));
}

// A record without a variate shows no amount (the record still reads "+null").
TEST_F(CoinsPagesTest, RecordWithoutVariateShowsNoAmount) {
    service().addPlainRoute(
        u"GET"_s, u"/api/v1/coin/detail"_s,
        [](const ZlvSampleRequest &) {
            return ZlvSampleReply::json(ZlvJson::array(
                {{{"balance", 5}, {"description", "补发"}, {"lastUpdatedAt", 1}, {"date", "2026-12-01"}}}));
        },
        true);
    auto *page = open<ZLVCoinsDetailPage>();
    ZLV_WAIT_FOR(find(page, u"coinsRecordRow"_s), 15000);
    EXPECT_EQ(page->viewModel()->records().front().variate, u"+null"_s);
    EXPECT_EQ(find<QLabel>(page, u"coinsRecordVariate"_s)->text(), QString());
}

// A double click on a day is one tap: one sign-in is posted and answered once.
TEST_F(CoinsPagesTest, ADoubleClickOnADayPostsOneSignIn) {
    auto *page = open<ZLVZelvoCoinsTaskCenterPage>();
    ZLV_WAIT_FOR(page->popup(), 15000);
    page->popup()->findChild<QPushButton *>(u"signinSuccessConfirm"_s)->click();
    ZLV_WAIT_FOR(!page->popup(), 5000);
    const QString today = ZlvClock::today().toString(u"yyyy-MM-dd"_s);
    const auto &items = page->viewModel()->signinItems();
    const auto other =
        std::find_if(items.begin(), items.end(), [&](const auto &item) { return item.date != today; });
    ASSERT_NE(other, items.end());
    ZLV_WAIT_FOR(find(page, u"coinsSigninCard"_s, "date", other->date), 5000);

    // Every post shows the loading overlay as it is sent.
    const int shows = m_overlay.shows;
    zlvDoubleClick(find(page, u"coinsSigninCard"_s, "date", other->date), QPoint(4, 4));
    EXPECT_EQ(m_overlay.shows, shows + 1);
    ZLV_WAIT_FOR(m_overlay.count(u"info:仅支持当日签到"_s) == 1 && m_overlay.shows == m_overlay.hides, 15000);
    EXPECT_EQ(m_overlay.count(u"info:仅支持当日签到"_s), 1);
}

// The count asked after today's sign-in comes back first; the page's first count, older, arrives
// later and changes nothing.
TEST_F(CoinsPagesTest, AnOlderCoinCountNeverReplacesANewerOne) {
    const QString count = u"/api/v1/coin"_s;
    service().setFault(count, {.hold = true});
    auto *page = open<ZLVZelvoCoinsTaskCenterPage>();
    ZLV_WAIT_FOR(page->popup() && service().heldCount(count) == 2, 15000);
    service().clearFault(count);

    ASSERT_TRUE(service().releaseHeld(count, 1));
    ZLV_WAIT_FOR(page->viewModel()->coinCount(), 15000);
    const auto signedIn = page->viewModel()->coinCount()->amount;
    ASSERT_TRUE(service().releaseHeld(count));
    ZLV_WAIT_FOR(m_overlay.shows == m_overlay.hides, 15000);
    EXPECT_NE(signedIn, 1280); // the older answer differs
    EXPECT_EQ(page->viewModel()->coinCount()->amount, signedIn);
    EXPECT_EQ(balance(page), QString::number(signedIn));
}

// A tab tap empties the list at once; a failed answer leaves it empty instead of the previous
// tab's rows.
TEST_F(CoinsPagesTest, ATabTapShowsNoRowsOfThePreviousTab) {
    const QString records = u"/api/v1/coin/detail"_s;
    auto *page = open<ZLVCoinsDetailPage>();
    ZLV_WAIT_FOR(find(page, u"coinsRecordRow"_s), 15000);
    service().setFault(records, {.status = 500, .hold = true});
    tap(find(page, u"coinsTab"_s, "title", u"只看收入"_s));
    ZLV_WAIT_FOR(service().heldCount(records) == 1, 15000);
    EXPECT_TRUE(page->viewModel()->records().empty());
    EXPECT_EQ(find(page, u"coinsRecordRow"_s), nullptr);
    ASSERT_TRUE(service().releaseHeld(records));
    ZLV_WAIT_FOR(m_overlay.count(u"error:服务器繁忙"_s) == 1, 15000);
    EXPECT_EQ(find(page, u"coinsRecordRow"_s), nullptr);
}

// 3,000 tasks and sign-in days: the page makes rows and cells only near its view, answers taps,
// and scrolls to the last of each.
TEST_F(CoinsPagesTest, TaskCentreWithAHugeListMakesOnlyTheRowsNearItsView) {
    using namespace zlv::test;
    serveAnswer(service(), u"GET"_s, u"/api/v1/task/center"_s,
                hugeAnswer("tasks", [this] { return coinTasks(service(), kPageCount); }), true);
    serveAnswer(service(), u"GET"_s, u"/api/v1/task/signin"_s,
                hugeAnswer("days", [] { return signinDays(kPageCount); }), true);
    auto *page = open<ZLVZelvoCoinsTaskCenterPage>();
    ZLV_WAIT_FOR(page->viewModel()->taskList().size() == std::size_t(zlv::test::kPageCount) &&
                     page->viewModel()->signinItems().size() == std::size_t(zlv::test::kPageCount) &&
                     find<ZlvVirtualList>(page, u"coinsTaskRows"_s),
                 120000);
    auto *scroll = page->findChild<QScrollArea *>();
    auto *rows = find<ZlvVirtualList>(page, u"coinsTaskRows"_s);
    auto *days = find<ZlvHorizontalStrip>(page, u"coinsSigninRow"_s);
    ASSERT_NE(days, nullptr);
    const int view = scroll->viewport()->height();
    // The view and about one more on either side, in rows of 83 and cells of at least 64.
    EXPECT_EQ(rows->count(), zlv::test::kPageCount);
    EXPECT_LE(rows->builtCount(), 3 * view / 83 + 2);
    EXPECT_GT(days->builtCount(), 0);
    EXPECT_LE(days->builtCount(), (days->viewport()->width() + 2 * days->cacheExtent()) / 64 + 2);

    // A tap on the page is answered while the list is there.
    tap(find(page, u"coinsTaskButton"_s, "title", u"观看一集动画 1"_s));
    ZLV_WAIT_FOR(m_posts.size() == 1, 5000);

    // To the end, as a user drags the bar: the last task shows; the rows made stay few.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QWidget *last = find(page, u"coinsTaskButton"_s, "title",
                         QString::fromStdString(numbered("观看一集动画", kPageCount - 1)));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(shownWhole(rows->itemAt(kPageCount - 1), Qt::Vertical));
    EXPECT_LE(rows->builtCount(), 3 * view / 83 + 2);
    // The sign-in row heads the page: back up to it, then along it.
    scroll->verticalScrollBar()->setValue(0);
    days->horizontalScrollBar()->setValue(days->horizontalScrollBar()->maximum());
    EXPECT_TRUE(shownWhole(days->itemAt(kPageCount - 1), Qt::Horizontal));
    EXPECT_EQ(days->itemAt(0), nullptr);
}
