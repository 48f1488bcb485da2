// The login dialog and its QR-code page: the code and its polls, the login, expiry and refresh, the
// poll cap, stale answers, the backdrop, and the way to the SMS-code page and back.
#include "account/mine/ui/zlvphonenumberlogin.h"
#include "account/mine/ui/zlvscancodelogin.h"
#include "platform/core/zlvjson.h"
#include "platform/ui/zlvqrview.h"
#include "tests/account/accounttestfixture.h"
#include "uikit/utils/zlvbackdropfilterblur.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
const QString kPoll = u"/urm/scanResult"_s;
} // namespace

class ScanCodeLoginTest : public AccountTest {
protected:
    // The dialog with its QR page showing a code.
    ZLVScanCodeLogin *openWithCode() {
        dialog = openLogin();
        if (!dialog)
            return nullptr;
        auto *page = currentPage<ZLVScanCodeLogin>(dialog);
        if (page) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return page->viewModel()->scanCode().has_value(); }, 10000));
        }
        return page;
    }
    ZLVLoginRegister *dialog = nullptr;
};

TEST_F(ScanCodeLoginTest, TheDialogIsABoxOverTheBackdropWithTheQrPageFirst) {
    ZLVLoginRegister *login = openLogin();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->size(), QSize(1280, 800));
    EXPECT_EQ(login->backdrop()->geometry(), login->rect());
    EXPECT_EQ(login->box()->geometry(), QRect(390, 200, 500, 400));
    EXPECT_EQ(login->navigator()->depth(), 1);
    EXPECT_EQ(login->navigator()->currentRoute()->name(), u"/scancode"_s);
    EXPECT_TRUE(m_console->contains(u"initialRoute=== /scancode"_s));
    EXPECT_TRUE(m_console->contains(u"路由的=== /scancode"_s));
    auto *page = currentPage<ZLVScanCodeLogin>(login);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->loadingLabel()->isVisible());
    EXPECT_EQ(page->loadingLabel()->text(), u"数据加载~"_s);

    // Taps inside the box, on a link text or on the page, never reach the backdrop.
    const QList<QLabel *> labels = login->box()->findChildren<QLabel *>();
    const auto link = std::find_if(labels.begin(), labels.end(),
                                   [](QLabel *label) { return label->text() == u"隐私政策"_s; });
    ASSERT_NE(link, labels.end());
    QTest::mouseClick(*link, Qt::LeftButton);
    QTest::mouseClick(login->box(), Qt::LeftButton, {}, QPoint(250, 395));
    EXPECT_EQ(closeCount, 0);
    EXPECT_EQ(m_root->depth(), 2);
}

TEST_F(ScanCodeLoginTest, ACodeIsPolledQuietlyUntilItLogsInThenTheDialogClosesOnce) {
    scriptScanCodes(Json::array({Json{{"code", "A"}, {"waitPolls", 3}, {"then", "login"}}}));
    // Slow enough that every answer is in before the next poll.
    ZLVScanCodeLoginViewModel::setPollIntervalForTesting(100ms);
    m_overlay.calls.clear();
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(*page->viewModel()->scanCode(), u"A-1"_s);
    EXPECT_EQ(page->qrView()->text(), u"A-1"_s);
    EXPECT_TRUE(page->qrView()->isVisible());
    EXPECT_EQ(page->qrView()->size(), QSize(150, 150));
    EXPECT_FALSE(page->expiredCover()->isVisible());
    EXPECT_TRUE(m_console->contains(u"二维码是：A-1"_s));
    // The code request shows the overlay; the polls do not.
    EXPECT_EQ(m_overlay.count(u"loading"_s), 1);

    waitForLogin();
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    EXPECT_TRUE(service().knowsToken(session.token()));
    EXPECT_EQ(storedToken, session.token());
    EXPECT_EQ(session.babyName(), u"小柚子"_s);
    EXPECT_EQ(lastBody(kPoll), Json({{"scanCode", "A-1"}}));
    ZLV_WAIT_FOR(closeCount == 1, 5000);
    EXPECT_EQ(requestsTo(kPoll), 4);
    EXPECT_TRUE(m_console->contains(u"登录成功了：小柚子"_s));
    EXPECT_TRUE(m_console->contains(u"scanCodeResult: URM00006"_s));

    // No poll of that code after the login, and the dialog went.
    QTest::qWait(150);
    EXPECT_EQ(requestsTo(kPoll), 4);
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(m_root->depth(), 1);
}

TEST_F(ScanCodeLoginTest, AnExpiredCodeShowsTheCoverStopsPollingAndRefreshesToANewCode) {
    scriptScanCodes(Json::array({Json{{"code", "OLD"}, {"waitPolls", 1}, {"then", "expire"}},
                                 Json{{"code", "NEW"}, {"waitPolls", 1000}, {"then", "login"}}}));
    ZLVScanCodeLoginViewModel::setPollIntervalForTesting(100ms);
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->viewModel()->isExpired(), 5000);
    EXPECT_TRUE(page->expiredCover()->isVisible());
    EXPECT_TRUE(page->refreshButton()->isVisible());
    EXPECT_EQ(page->refreshButton()->text(), u"点击刷新"_s);
    EXPECT_FALSE(page->viewModel()->isPolling());
    // The waiting answer and the expiry; a slow answer may let one more poll start before the expiry.
    const qsizetype polls = requestsTo(kPoll);
    EXPECT_GE(polls, 2);
    QTest::qWait(250);
    EXPECT_EQ(requestsTo(kPoll), polls);

    page->refreshButton()->click();
    // The cover stays until the new code is there.
    EXPECT_TRUE(page->expiredCover()->isVisible());
    ZLV_WAIT_FOR(page->viewModel()->scanCode() == u"NEW-2"_s, 5000);
    EXPECT_FALSE(page->expiredCover()->isVisible());
    EXPECT_EQ(page->qrView()->text(), u"NEW-2"_s);
    ZLV_WAIT_FOR(requestsTo(kPoll) >= polls + 2, 5000);
    EXPECT_EQ(lastBody(kPoll), Json({{"scanCode", "NEW-2"}}));
    EXPECT_TRUE(m_console->contains(u"Tick: 1"_s));
    EXPECT_EQ(closeCount, 0);
}

TEST_F(ScanCodeLoginTest, SixtyUnansweredPollsAreTheLastAndTheCodeThenShowsAsExpired) {
    scriptScanCodes(Json::array({Json{{"code", "W"}, {"waitPolls", 1000}, {"then", "login"}}}));
    ZLVScanCodeLoginViewModel::setPollIntervalForTesting(5ms);
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->viewModel()->isExpired(), 20000);
    EXPECT_EQ(requestsTo(kPoll), 60);
    EXPECT_EQ(page->viewModel()->pollCount(), 60);
    EXPECT_TRUE(page->expiredCover()->isVisible());
    QTest::qWait(100);
    EXPECT_EQ(requestsTo(kPoll), 60);
    EXPECT_TRUE(m_console->contains(u"Tick: 60"_s));
    EXPECT_FALSE(m_console->contains(u"Tick: 61"_s));
}

TEST_F(ScanCodeLoginTest, AnAnswerForAnOlderCodeIsIgnored) {
    // The first code's one poll is held back and answers "expired" only after a new code came.
    scriptScanCodes(Json::array({Json{{"code", "OLD"}, {"waitPolls", 0}, {"then", "expire"}},
                                 Json{{"code", "NEW"}, {"waitPolls", 1000}, {"then", "login"}}}));
    ZLVScanCodeLoginViewModel::setPollIntervalForTesting(200ms);
    service().setFault(kPoll, {.stallMs = 500});
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(requestsTo(kPoll) == 1, 5000);
    service().clearFault(kPoll);
    page->viewModel()->createNewScanCode();
    ZLV_WAIT_FOR(page->viewModel()->scanCode() == u"NEW-2"_s, 5000);

    QTest::qWait(800); // past the held-back answer
    EXPECT_FALSE(page->viewModel()->isExpired());
    EXPECT_FALSE(page->expiredCover()->isVisible());
    EXPECT_TRUE(page->viewModel()->isPolling());
    EXPECT_TRUE(m_console->contains(u"scanCodeResult: URM00006"_s));
    EXPECT_FALSE(m_console->contains(u"scanCodeResult: URM00007"_s));
}

TEST_F(ScanCodeLoginTest, ALoginBodyTheSessionCannotReadKeepsTheDialogOpen) {
    service().addPlainRoute(u"POST"_s, kPoll, [](const ZlvSampleRequest &) {
        return ZlvSampleReply::envelope(Json{{"token", 5}, {"babyName", "x"}});
    });
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->viewModel()->isExpired(), 5000);
    EXPECT_FALSE(ZLVUserInfoViewModel::shareInstance().isSignedIn());
    EXPECT_TRUE(m_overlay.errors.contains(u"登录失败，请稍后重试"_s));
    EXPECT_TRUE(page->expiredCover()->isVisible());
    EXPECT_FALSE(page->viewModel()->isPolling());
    EXPECT_EQ(closeCount, 0);
    EXPECT_EQ(m_root->depth(), 2);
}

TEST_F(ScanCodeLoginTest, TappingTheBackdropClosesTheDialogAndItsPolling) {
    scriptScanCodes(Json::array({Json{{"code", "W"}, {"waitPolls", 1000}, {"then", "login"}}}));
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    QPointer<ZLVScanCodeLogin> alive(page);
    ZLV_WAIT_FOR(requestsTo(kPoll) >= 1, 5000);
    QTest::mouseClick(dialog->backdrop(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(dialog->backdrop(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(m_root->depth(), 1);
    ZLV_WAIT_FOR(alive.isNull(), 5000);
    EXPECT_TRUE(m_console->contains(u"_ZLVScanCodeLoginState----dispose"_s));
    EXPECT_TRUE(m_console->contains(u"_loginViewModel!.cancelTimer()"_s));
    // Polls sent before may still be on their way; then nothing more comes.
    QTest::qWait(500);
    const qsizetype polls = requestsTo(kPoll);
    QTest::qWait(300);
    EXPECT_EQ(requestsTo(kPoll), polls);
}

TEST_F(ScanCodeLoginTest, ALoginThatArrivesAfterTheDialogWentStillBindsTheSession) {
    scriptScanCodes(Json::array({Json{{"code", "L"}, {"waitPolls", 0}, {"then", "login"}}}));
    service().setFault(kPoll, {.stallMs = 400});
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    QPointer<ZLVScanCodeLogin> alive(page);
    ZLV_WAIT_FOR(requestsTo(kPoll) >= 1, 5000);
    m_root->removeRoute(m_root->currentRoute());
    ZLV_WAIT_FOR(alive.isNull(), 5000);
    waitForLogin();
    EXPECT_EQ(storedToken, ZLVUserInfoViewModel::shareInstance().token());
    EXPECT_EQ(closeCount, 0);
}

TEST_F(ScanCodeLoginTest, OtherWaysOpensTheSmsPageAndBackFindsTheQrPageStillPolling) {
    scriptScanCodes(Json::array({Json{{"code", "W"}, {"waitPolls", 1000}, {"then", "login"}}}));
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    page->otherWaysButton()->click();
    EXPECT_EQ(dialog->navigator()->depth(), 2);
    EXPECT_EQ(dialog->navigator()->currentRoute()->name(), u"/phonenumber"_s);
    auto *sms = currentPage<ZLVPhoneNumberLogin>(dialog);
    ASSERT_NE(sms, nullptr);
    // The QR page keeps polling underneath.
    const qsizetype polls = requestsTo(kPoll);
    ZLV_WAIT_FOR(requestsTo(kPoll) >= polls + 2, 5000);

    auto *back = sms->findChild<QPushButton *>(u"loginBack"_s);
    ASSERT_NE(back, nullptr);
    back->click();
    EXPECT_EQ(dialog->navigator()->depth(), 1);
    EXPECT_EQ(currentPage<ZLVScanCodeLogin>(dialog), page);
    EXPECT_EQ(page->qrView()->text(), u"W-1"_s);
    EXPECT_TRUE(page->viewModel()->isPolling());
}

TEST_F(ScanCodeLoginTest, TheBoxCornersAreSmoothCurvesOverTheBackdrop) {
    ZLVLoginRegister *login = openLogin();
    ASSERT_NE(login, nullptr);
    QCoreApplication::processEvents();
    const QImage shot = login->grab().toImage();
    const QRect box = login->box()->geometry();
    // Each corner square of the rounded outline, from the backdrop in its very corner to the
    // black inside: a smooth curve has pixels of its edge in between, a cut-out mask has none.
    const QList<QPair<QPoint, QPoint>> corners = {
        {box.topLeft(), QPoint(1, 1)},
        {box.topRight(), QPoint(-1, 1)},
        {box.bottomLeft(), QPoint(1, -1)},
        {box.bottomRight(), QPoint(-1, -1)},
    };
    for (const auto &[corner, inward] : corners) {
        const int outside = qGray(shot.pixel(corner));
        const int inside = qGray(shot.pixel(corner + inward * 14));
        ASSERT_GE(outside - inside, 40) << corner.x() << "," << corner.y();
        int between = 0;
        for (int dy = 0; dy < 15; ++dy) {
            for (int dx = 0; dx < 15; ++dx) {
                const int gray = qGray(shot.pixel(corner + QPoint(inward.x() * dx, inward.y() * dy)));
                if (gray > inside + 10 && gray < outside - 10)
                    ++between;
            }
        }
        EXPECT_GE(between, 8) << corner.x() << "," << corner.y();
    }
}
