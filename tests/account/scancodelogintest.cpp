// The login dialog and its QR-code page: the code and its polls, the login, expiry and refresh, the
// poll cap, stale answers, the backdrop, and the way to the SMS-code page and back.
#include "account/mine/ui/zlvphonenumberlogin.h"
#include "account/mine/ui/zlvscancodelogin.h"
#include "platform/core/zlvjson.h"
#include "platform/ui/zlvqrview.h"
#include "tests/account/accounttestfixture.h"
#include "tests/support/zlvlayoutoracle.h"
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
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return page->viewModel()->scanCode().has_value(); }, kAnswerMs));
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

// A window lower and narrower than the box (a 1366 x 768 screen at 200 %): the box takes the
// window's size, and the code, its texts, the button and the links stay whole inside it.
TEST_F(ScanCodeLoginTest, InAWindowSmallerThanTheBoxTheBoxFitsAndItsPageStaysWhole) {
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    m_window->resize(481, 382);
    QCoreApplication::processEvents();
    const QRect shown = dialog->rect();
    ASSERT_EQ(shown.size(), QSize(481, 382));
    EXPECT_EQ(dialog->box()->geometry(), shown);
    const QStringList faults = zlvlayout::faultsOf(dialog);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u"\n"_s).toStdString();

    m_window->resize(681, 382);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->box()->geometry(), QRect(90, 0, 500, 382));
}

TEST_F(ScanCodeLoginTest, ACodeIsPolledQuietlyUntilItLogsInThenTheDialogClosesOnce) {
    scriptScanCodes(Json::array({Json{{"code", "A"}, {"waitPolls", 3}, {"then", "login"}}}));
    m_overlay.calls.clear();
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(*page->viewModel()->scanCode(), u"A-1"_s);
    EXPECT_EQ(page->qrView()->text(), u"A-1"_s);
    EXPECT_TRUE(page->qrView()->isVisible());
    EXPECT_EQ(page->qrView()->size(), QSize(150, 150));
    EXPECT_FALSE(page->expiredCover()->isVisible());
    EXPECT_TRUE(m_console->contains(u"二维码是：A-1"_s));
    QPointer<ZLVScanCodeLoginViewModel> viewModel(page->viewModel());

    // Every 3 s one poll; the three waiting answers change nothing.
    advance(2999ms);
    EXPECT_EQ(viewModel->pollCount(), 0);
    for (int poll = 1; poll <= 3; ++poll) {
        SCOPED_TRACE(poll);
        advance(poll == 1 ? 1ms : 3s);
        EXPECT_EQ(viewModel->pollCount(), poll);
        ZLV_WAIT_FOR(requestsTo(kPoll) == poll && allAnswered(kPoll), kAnswerMs);
        EXPECT_TRUE(viewModel->isPolling());
        EXPECT_EQ(closeCount, 0);
    }
    EXPECT_TRUE(m_console->contains(u"scanCodeResult: URM00006"_s));
    // The code request shows the overlay; the polls do not.
    EXPECT_EQ(m_overlay.count(u"loading"_s), 1);

    advance(3s);
    waitForLogin();
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    EXPECT_TRUE(service().knowsToken(session.token()));
    EXPECT_EQ(storedToken, session.token());
    EXPECT_EQ(session.babyName(), u"小柚子"_s);
    EXPECT_EQ(lastBody(kPoll), Json({{"scanCode", "A-1"}}));
    ZLV_WAIT_FOR(closeCount == 1, kAnswerMs);
    EXPECT_EQ(m_root->depth(), 1);
    EXPECT_TRUE(m_console->contains(u"登录成功了：小柚子"_s));

    // No poll of that code after the login.
    EXPECT_TRUE(!viewModel || !viewModel->isPolling());
    advance(30s);
    EXPECT_TRUE(!viewModel || viewModel->pollCount() == 4);
    EXPECT_FALSE(m_console->contains(u"Tick: 5"_s));
    EXPECT_EQ(requestsTo(kPoll), 4);
    EXPECT_EQ(closeCount, 1);
}

TEST_F(ScanCodeLoginTest, AnExpiredCodeShowsTheCoverStopsPollingAndRefreshesToANewCode) {
    scriptScanCodes(Json::array({Json{{"code", "OLD"}, {"waitPolls", 1}, {"then", "expire"}},
                                 Json{{"code", "NEW"}, {"waitPolls", 1000}, {"then", "login"}}}));
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    // The waiting answer, then the expiry.
    advance(3s);
    ZLV_WAIT_FOR(requestsTo(kPoll) == 1 && allAnswered(kPoll), kAnswerMs);
    EXPECT_FALSE(page->viewModel()->isExpired());
    advance(3s);
    ZLV_WAIT_FOR(page->viewModel()->isExpired(), kAnswerMs);
    EXPECT_TRUE(page->expiredCover()->isVisible());
    EXPECT_TRUE(page->refreshButton()->isVisible());
    EXPECT_EQ(page->refreshButton()->text(), u"点击刷新"_s);
    EXPECT_FALSE(page->viewModel()->isPolling());
    advance(30s);
    EXPECT_EQ(page->viewModel()->pollCount(), 2);
    EXPECT_EQ(requestsTo(kPoll), 2);

    page->refreshButton()->click();
    // The cover stays until the new code is there.
    EXPECT_TRUE(page->expiredCover()->isVisible());
    ZLV_WAIT_FOR(page->viewModel()->scanCode() == u"NEW-2"_s, kAnswerMs);
    EXPECT_FALSE(page->expiredCover()->isVisible());
    EXPECT_EQ(page->qrView()->text(), u"NEW-2"_s);
    // Polling starts again from tick 1, 3 s after the new code.
    EXPECT_EQ(page->viewModel()->pollCount(), 0);
    advance(3s);
    EXPECT_EQ(page->viewModel()->pollCount(), 1);
    ZLV_WAIT_FOR(requestsTo(kPoll) == 3, kAnswerMs);
    EXPECT_EQ(lastBody(kPoll), Json({{"scanCode", "NEW-2"}}));
    EXPECT_EQ(m_console->lines().filter(u"Tick: 1"_s).size(), 2);
    EXPECT_EQ(closeCount, 0);
}

TEST_F(ScanCodeLoginTest, SixtyUnansweredPollsAreTheLastAndTheCodeThenShowsAsExpired) {
    scriptScanCodes(Json::array({Json{{"code", "W"}, {"waitPolls", 1000}, {"then", "login"}}}));
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    advance(179999ms);
    EXPECT_EQ(page->viewModel()->pollCount(), 59);
    EXPECT_TRUE(page->viewModel()->isPolling());
    advance(1ms);
    EXPECT_EQ(page->viewModel()->pollCount(), 60);
    EXPECT_FALSE(page->viewModel()->isPolling());
    // The last poll's waiting answer ends the code.
    ZLV_WAIT_FOR(page->viewModel()->isExpired(), kAnswerMs);
    EXPECT_TRUE(page->expiredCover()->isVisible());
    advance(30s);
    EXPECT_EQ(page->viewModel()->pollCount(), 60);
    ZLV_WAIT_FOR(allAnswered(kPoll), kAnswerMs);
    EXPECT_EQ(requestsTo(kPoll), 60);
    EXPECT_TRUE(m_console->contains(u"Tick: 60"_s));
    EXPECT_FALSE(m_console->contains(u"Tick: 61"_s));
}

TEST_F(ScanCodeLoginTest, AnAnswerForAnOlderCodeIsIgnored) {
    // The first code's one poll is held back and answers "expired" only after a new code came.
    scriptScanCodes(Json::array({Json{{"code", "OLD"}, {"waitPolls", 0}, {"then", "expire"}},
                                 Json{{"code", "NEW"}, {"waitPolls", 1000}, {"then", "login"}}}));
    service().setFault(kPoll, {.stallMs = 500});
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    advance(3s);
    ZLV_WAIT_FOR(requestsTo(kPoll) == 1, kAnswerMs);
    service().clearFault(kPoll);
    page->viewModel()->createNewScanCode();
    ZLV_WAIT_FOR(page->viewModel()->scanCode() == u"NEW-2"_s, kAnswerMs);

    ZLV_WAIT_FOR(allAnswered(kPoll), kAnswerMs); // the held-back answer is in
    EXPECT_FALSE(page->viewModel()->isExpired());
    EXPECT_FALSE(page->expiredCover()->isVisible());
    EXPECT_TRUE(page->viewModel()->isPolling());
    EXPECT_FALSE(m_console->contains(u"scanCodeResult: URM00007"_s));
    // The new code's own answers count.
    advance(3s);
    ZLV_WAIT_FOR(requestsTo(kPoll) == 2 && allAnswered(kPoll), kAnswerMs);
    EXPECT_TRUE(m_console->contains(u"scanCodeResult: URM00006"_s));
}

TEST_F(ScanCodeLoginTest, ALoginBodyTheSessionCannotReadKeepsTheDialogOpen) {
    service().addPlainRoute(u"POST"_s, kPoll, [](const ZlvSampleRequest &) {
        return ZlvSampleReply::envelope(Json{{"token", 5}, {"babyName", "x"}});
    });
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    advance(3s);
    ZLV_WAIT_FOR(page->viewModel()->isExpired(), kAnswerMs);
    EXPECT_FALSE(ZLVUserInfoViewModel::shareInstance().isSignedIn());
    EXPECT_TRUE(m_overlay.errors.contains(u"登录失败，请稍后重试"_s));
    EXPECT_TRUE(page->expiredCover()->isVisible());
    EXPECT_FALSE(page->viewModel()->isPolling());
    EXPECT_EQ(closeCount, 0);
    EXPECT_EQ(m_root->depth(), 2);
}

TEST_F(ScanCodeLoginTest, DismissingTheDialogStopsItsPollingAtOnce) {
    // The backdrop, and Esc (a back request on the window's navigator).
    const std::vector<std::pair<const char *, std::function<void()>>> ways = {
        {"backdrop",
         [this] {
             QTest::mouseClick(dialog->backdrop(), Qt::LeftButton, {}, QPoint(20, 20));
             QTest::mouseClick(dialog->backdrop(), Qt::LeftButton, {}, QPoint(20, 20));
         }},
        {"Esc", [this] { QTest::keyClick(dialog->box(), Qt::Key_Escape); }},
    };
    for (const auto &[name, dismiss] : ways) {
        SCOPED_TRACE(name);
        scriptScanCodes(Json::array({Json{{"code", "W"}, {"waitPolls", 1000}, {"then", "login"}}}));
        ZLVScanCodeLogin *page = openWithCode();
        ASSERT_NE(page, nullptr);
        QPointer<ZLVScanCodeLogin> alive(page);
        ZLVScanCodeLoginViewModel *viewModel = page->viewModel();
        advance(3s);
        const qsizetype polls = requestsTo(kPoll) + 1;
        ZLV_WAIT_FOR(requestsTo(kPoll) == polls, kAnswerMs);
        dismiss();
        EXPECT_EQ(m_root->depth(), 1);
        // The page is still there while the dialog fades out, and polls no more.
        ASSERT_FALSE(alive.isNull());
        EXPECT_FALSE(viewModel->isPolling());
        advance(9s);
        EXPECT_EQ(viewModel->pollCount(), 1);
        ZLV_WAIT_FOR(alive.isNull(), kAnswerMs);
        EXPECT_TRUE(m_console->contains(u"_ZLVScanCodeLoginState----dispose"_s));
        EXPECT_TRUE(m_console->contains(u"_loginViewModel!.cancelTimer()"_s));
        ZLV_WAIT_FOR(allAnswered(kPoll), kAnswerMs);
        EXPECT_EQ(requestsTo(kPoll), polls);
    }
    // Only the backdrop calls the dialog's close callback, once however often it is tapped.
    EXPECT_EQ(closeCount, 1);
}

TEST_F(ScanCodeLoginTest, ALoginThatArrivesAfterTheDialogWentStillBindsTheSession) {
    scriptScanCodes(Json::array({Json{{"code", "L"}, {"waitPolls", 0}, {"then", "login"}}}));
    ZLVScanCodeLogin *page = openWithCode();
    ASSERT_NE(page, nullptr);
    QPointer<ZLVScanCodeLogin> alive(page);
    // The poll goes out and the dialog is dismissed before its answer can come.
    advance(3s);
    m_root->removeRoute(m_root->currentRoute());
    waitForLogin();
    EXPECT_EQ(storedToken, ZLVUserInfoViewModel::shareInstance().token());
    ZLV_WAIT_FOR(alive.isNull(), kAnswerMs);
    EXPECT_EQ(closeCount, 0);
    EXPECT_EQ(m_root->depth(), 1);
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
    advance(6s);
    EXPECT_EQ(page->viewModel()->pollCount(), 2);
    ZLV_WAIT_FOR(requestsTo(kPoll) == 2, kAnswerMs);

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
