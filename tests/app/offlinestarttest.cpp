// A signed-in family that starts the program while the service does not answer: the home pane says
// the tabs failed, and once the service is back the family's own clicks bring both the tabs and
// the user (or, for a token the service has meanwhile ended, a signed-out session).
#include "account/mine/ui/zlvloginregister.h"
#include "account/mine/ui/zlvminescreenpadpage.h"
#include "app/pages/home/ui/zlvhomerigthtopbar.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "tests/app/hometestfixture.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {
const QString kUserPath = u"/mes/queryMesUserInfo"_s;
const QString kVipPath = u"/mes/queryMesVipInfo"_s;
constexpr int kWaitMs = 15000;
} // namespace

class OfflineStartTest : public HomeTest {
protected:
    // The home screen started with `token` stored while every request fails, up to the moment the
    // pane says so and the user query has failed too; the service then answers again.
    ZLVHomePage *startOffline(const QString &token) {
        storeToken(token);
        service().setFault(u"/*"_s, {.status = 503});
        static_cast<void>(ZLVUserInfoViewModel::shareInstance());
        ZLVHomePage *home = startHome();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return statusText(home) == u"加载失败，点击重试"_s && m_overlay.errors.size() == 2; },
            kWaitMs));
        EXPECT_EQ(service().requests(kUserPath).size(), 1);
        EXPECT_TRUE(ZLVUserInfoViewModel::shareInstance().isSignedIn());
        // The top bar's avatar could not be had either.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return home->topBar()->avatar()->state() == ZlvNetworkImage::State::failed; }, kWaitMs));
        service().clearFaults();
        return home;
    }
    static QString statusText(ZLVHomePage *home) {
        QWidget *shown = home->tabPages()->currentWidget();
        auto *label = qobject_cast<QLabel *>(shown);
        return label ? label->text() : QString();
    }
    // A click on the pane's failure text; the tabs come.
    static void clickTheFailureText(ZLVHomePage *home) {
        QTest::mouseClick(home->tabPages()->currentWidget(), Qt::LeftButton);
        ZLV_WAIT_FOR(home->tabColumn()->rows().size() == 10, kWaitMs);
    }
    static ZLVMineScreenPadPage *minePage(ZLVHomePage *home) {
        return qobject_cast<ZLVMineScreenPadPage *>(home->tabPages()->currentWidget());
    }
    // The text of the mine page's widget of that name, as it shows now.
    static QString mineText(ZLVHomePage *home, const QString &name) {
        ZLVMineScreenPadPage *page = minePage(home);
        QWidget *content = page ? page->scrollArea()->widget() : nullptr;
        const QWidget *widget = content ? content->findChild<QWidget *>(name) : nullptr;
        return widget ? widget->property("text").toString() : QString();
    }
    static QWidget *mineWidget(ZLVHomePage *home, const QString &name) {
        ZLVMineScreenPadPage *page = minePage(home);
        return page ? page->scrollArea()->widget()->findChild<QWidget *>(name) : nullptr;
    }
};

// The service back, the click that asks for the tabs asks for the user once more; while that
// answer is on its way, choosing 我的 by the avatar and a click on its user row ask nothing more and
// open nothing. The answer fills the mine page as a start-up answer would.
TEST_F(OfflineStartTest, TheClickThatBringsTheTabsBringsTheUserOnce) {
    ZLVHomePage *home = startOffline(ZlvSampleService::validToken());
    ASSERT_NE(home, nullptr);
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    service().setFault(kUserPath, {.hold = true});

    clickTheFailureText(home);
    ZLV_WAIT_FOR(service().heldCount(kUserPath) == 1, kWaitMs);
    QTest::mouseClick(home->topBar()->avatar(), Qt::LeftButton);
    ZLV_WAIT_FOR(mineWidget(home, u"mineUserRow"_s) != nullptr, kWaitMs);
    EXPECT_EQ(mineText(home, u"mineName"_s), u"请先登录"_s);
    QTest::mouseClick(mineWidget(home, u"mineUserRow"_s), Qt::LeftButton, {}, QPoint(4, 4));
    // Neither the download guide nor the login dialog: the user is on the way.
    EXPECT_FALSE(QTest::qWaitFor([this] { return m_root->depth() > 1; }, 800));
    EXPECT_EQ(service().requests(kUserPath).size(), 2);

    service().clearFault(kUserPath);
    ASSERT_TRUE(service().releaseHeld(kUserPath));
    ZLV_WAIT_FOR(session.vipInfo().has_value(), kWaitMs);
    EXPECT_TRUE(session.isVip());
    ZLV_WAIT_FOR(mineText(home, u"mineName"_s) == u"小柚子"_s, kWaitMs);
    EXPECT_EQ(mineText(home, u"mineZelId"_s), u"ZelvoID：ZL20480917"_s);
    EXPECT_EQ(mineText(home, u"mineVipButton"_s), u"续费"_s);
    EXPECT_NE(mineWidget(home, u"mineCounters"_s), nullptr);

    // With the user in, the family's actions ask nothing more.
    QTest::mouseClick(home->tabColumn()->rows().last(), Qt::LeftButton);
    QTest::mouseClick(home->tabColumn()->rows().first(), Qt::LeftButton);
    EXPECT_EQ(service().requests(kUserPath).size(), 2);
    EXPECT_EQ(service().requests(kVipPath).size(), 1);
    // The top bar shows the user's own picture.
    ZLV_WAIT_FOR(home->topBar() != nullptr, kWaitMs);
    EXPECT_EQ(home->topBar()->avatar()->url(), session.userIcon());
    ZLV_EXPECT_WAIT_FOR(home->topBar()->avatar()->state() == ZlvNetworkImage::State::loaded, kWaitMs);
}

// A token the service has ended meanwhile: the user query asked again signs out, the top bar's
// default avatar (the address that failed at start) shows its picture, and "请先登录" opens the
// login dialog.
TEST_F(OfflineStartTest, ATokenEndedMeanwhileSignsOutWithTheRetry) {
    const QString token = service().issueToken();
    ZLVHomePage *home = startOffline(token);
    ASSERT_NE(home, nullptr);
    const QPointer<ZlvNetworkImage> avatar = home->topBar()->avatar();
    EXPECT_EQ(avatar->url(), ZLVUserInfoViewModel::defaultUserIcon());
    service().forgetToken(token);

    clickTheFailureText(home);
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    ZLV_WAIT_FOR(!session.isSignedIn(), kWaitMs);
    EXPECT_FALSE(tokenInStore());
    EXPECT_EQ(service().requests(kUserPath).size(), 2);
    ASSERT_TRUE(avatar);
    ZLV_EXPECT_WAIT_FOR(avatar->state() == ZlvNetworkImage::State::loaded, kWaitMs);

    QTest::mouseClick(home->tabColumn()->rows().last(), Qt::LeftButton);
    ZLV_WAIT_FOR(mineText(home, u"mineName"_s) == u"请先登录"_s, kWaitMs);
    QTest::mouseClick(mineWidget(home, u"mineUserRow"_s), Qt::LeftButton, {}, QPoint(4, 4));
    ZLV_WAIT_FOR(m_root->depth() == 2, kWaitMs);
    EXPECT_NE(qobject_cast<ZLVLoginRegister *>(m_root->currentRoute()->page()), nullptr);
    EXPECT_EQ(service().requests(kUserPath).size(), 2);
}

// Still away when the tabs come: the click on the failure text, choosing 我的 and a click on its
// user row each ask for the user once more, and the answer that comes fills the page; the row opens
// nothing meanwhile.
TEST_F(OfflineStartTest, EachActionThatNeedsTheUserAsksWhileItHasNotCome) {
    ZLVHomePage *home = startOffline(ZlvSampleService::validToken());
    ASSERT_NE(home, nullptr);
    service().setFault(kUserPath, {.status = 503});
    const auto failuresShown = [this](qsizetype count) {
        return QTest::qWaitFor([&] { return m_overlay.errors.size() == count; }, kWaitMs);
    };

    clickTheFailureText(home);
    ASSERT_TRUE(failuresShown(3));
    EXPECT_EQ(service().requests(kUserPath).size(), 2);
    QTest::mouseClick(home->tabColumn()->rows().last(), Qt::LeftButton);
    ASSERT_TRUE(failuresShown(4));
    EXPECT_EQ(service().requests(kUserPath).size(), 3);

    service().clearFaults();
    ZLV_WAIT_FOR(mineWidget(home, u"mineUserRow"_s) != nullptr, kWaitMs);
    QTest::mouseClick(mineWidget(home, u"mineUserRow"_s), Qt::LeftButton, {}, QPoint(4, 4));
    ZLV_WAIT_FOR(mineText(home, u"mineName"_s) == u"小柚子"_s, kWaitMs);
    EXPECT_EQ(mineText(home, u"mineVipButton"_s), u"续费"_s);
    EXPECT_EQ(service().requests(kUserPath).size(), 4);
    EXPECT_EQ(m_root->depth(), 1);
}
