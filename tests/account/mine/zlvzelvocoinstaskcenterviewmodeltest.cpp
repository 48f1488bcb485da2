/*
 * Runs the task center view model against a sample service and compares what it shows with the
 * requests the service recorded. Creating a model already starts its loading, so each test builds
 * one, waits for the state it needs and then reads items, texts and posts. The clock and the
 * request record are shared by the models of a test: pin the clock before building one, and clear
 * the record between two.
 */
#include "account/mine/viewmodel/zlvzelvocoinstaskcenterviewmodel.h"
#include "platform/services/zlvclock.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvtestwait.h"

using namespace Qt::StringLiterals;

namespace {
// The week list (GET) and the sign-in (POST) share this path, so counting sign-ins needs the
// method too.
const QString kSigninPath = u"/api/v1/task/signin"_s;
}

class ZlvTaskCenterViewModelTest : public ZlvShellTest {
protected:
    void SetUp() override {
        ZlvShellTest::SetUp();
        ZLVUserInfoViewModel::shareInstance().setToken(ZlvSampleService::validToken());
    }
    void TearDown() override {
        // The pinned time outlives the test object. Dropping it here, which also happens after a
        // failed ASSERT, keeps the next test off the pinned day.
        ZlvClock::setNowForTesting(std::nullopt);
        ZlvShellTest::TearDown();
    }
    // The sign-in POSTs the service has received, as their posted dates.
    QStringList postedDates() {
        QStringList dates;
        for (const auto &request : service().requests(kSigninPath))
            if (request.method == u"POST"_s)
                dates << QString::fromStdString(request.json.value("date", std::string()));
        return dates;
    }
};

TEST_F(ZlvTaskCenterViewModelTest, LoadsLayoutThenWeekTasksAndCoinsAndSignsTodayIn) {
    int successes = 0;
    ZLVZelvoCoinsTaskCenterViewModel model([&successes] { ++successes; });
    ZLV_WAIT_FOR(successes == 1 && model.coinCount() && model.coinCount()->amount > 1280, 15000);

    ASSERT_TRUE(model.layoutModel());
    EXPECT_EQ(model.detailButton()->eventTarget, u"zelvotv://zelvocoinsdetail"_s);
    EXPECT_TRUE(model.exchangeButton() && model.bannerButton() && model.bottomButton());
    ASSERT_EQ(model.signinItems().size(), 7u);
    EXPECT_EQ(model.signinItems()[0].weekday, u"星期一"_s);
    EXPECT_EQ(model.taskList().size(), 3u);

    const QString today = ZlvClock::today().toString(u"yyyy-MM-dd"_s);
    EXPECT_EQ(postedDates(), QStringList{today});
    for (const auto &item : model.signinItems()) {
        // Zero-padded ISO dates compare as text in calendar order: "2026-12-09" < "2026-12-10".
        const bool past = item.date < today;
        EXPECT_EQ(item.rewardText, past ? u"未签"_s : u"+"_s + QString::number(item.rewardCoinAmount))
            << item.date.toStdString();
        EXPECT_EQ(item.isCompleted, item.date == today);
    }
    // The layout comes first; the three others go out only after it.
    QStringList coinPaths;
    for (const auto &request : service().requests())
        if (request.path.startsWith(u"/api/"_s))
            coinPaths << request.path;
    ASSERT_FALSE(coinPaths.isEmpty());
    EXPECT_EQ(coinPaths.front(), u"/api/v1/layout/pages/taskcenter"_s);
    EXPECT_EQ(coinPaths.count(u"/api/v1/layout/pages/taskcenter"_s), 1);

    // A second visit posts today again; the service answers 202.
    ZLVZelvoCoinsTaskCenterViewModel again([&successes] { ++successes; });
    ZLV_WAIT_FOR(m_overlay.count(u"toast:已经签过了"_s) == 1, 15000);
    // Both models count into the same variable, so 1 means the repeated sign-in did not run its
    // callback.
    EXPECT_EQ(successes, 1);
}

// Days are told apart by calendar date at a pinned clock: Sunday's list marks Monday (the week's
// first day) as tomorrow, and a week without today's day posts nothing.
TEST_F(ZlvTaskCenterViewModelTest, WeekDaysByCalendarDate) {
    ZlvClock::setNowForTesting(QDateTime(QDate(2026, 12, 20), QTime(23, 59, 30)));
    const auto serveWeek = [this](ZlvJson days) {
        service().addPlainRoute(
            u"GET"_s, kSigninPath, [days](const ZlvSampleRequest &) { return ZlvSampleReply::json(days); },
            true);
    };
    serveWeek(ZlvJson::array({
        {{"rewardCoinAmount", 5}, {"weekday", "Monday"}, {"isCompleted", true}, {"date", "2026-12-14"}},
        {{"rewardCoinAmount", 5}, {"weekday", "saturday"}, {"isCompleted", false}, {"date", "2026-12-19"}},
        {{"rewardCoinAmount", 30}, {"weekday", "Sunday"}, {"isCompleted", false}, {"date", "2026-12-20"}},
    }));
    service().addPlainRoute(
        u"POST"_s, kSigninPath,
        [](const ZlvSampleRequest &) {
            return ZlvSampleReply::json({{"result", 201}});
        },
        true);
    {
        // The inner block destroys this model before the week is replaced and the record cleared
        // for the second half.
        ZLVZelvoCoinsTaskCenterViewModel model([] {});
        ZLV_WAIT_FOR(model.signinItems().size() == 3, 15000);
        const auto &items = model.signinItems();
        // Monday the 14th is six days past yet carries the tomorrow mark; its text still follows
        // the date, so it reads 未签 although the service sent isCompleted true.
        EXPECT_TRUE(items[0].isTomorrow);
        EXPECT_EQ(items[0].rewardText, u"未签"_s);
        EXPECT_EQ(items[0].rewardColor, QColor(0xB0, 0x9B, 0x8B));
        // Weekday names are matched with their case: "Sunday" is translated, "saturday" passes
        // through unchanged.
        EXPECT_EQ(items[1].weekday, u"saturday"_s);
        EXPECT_EQ(items[2].rewardText, u"+30"_s);
        EXPECT_EQ(items[2].weekday, u"星期日"_s);
        ZLV_WAIT_FOR(m_overlay.count(u"info:仅支持当日签到"_s) == 1, 15000);
        EXPECT_EQ(postedDates(), QStringList{u"2026-12-20"_s});
    }

    service().clearRequests();
    serveWeek(ZlvJson::array(
        {{{"rewardCoinAmount", 5}, {"weekday", "Monday"}, {"isCompleted", false}, {"date", "2026-12-21"}}}));
    ZLVZelvoCoinsTaskCenterViewModel model([] {});
    // A request that must not come cannot be waited for, so the week, the tasks and the coins are
    // awaited before the posts are read.
    ZLV_WAIT_FOR(model.signinItems().size() == 1 && model.taskList().size() == 3 && model.coinCount(), 15000);
    EXPECT_EQ(model.signinItems()[0].rewardText, u"+5"_s);
    EXPECT_TRUE(postedDates().isEmpty());
}
