// The SMS-code and password pages: the phone rule, the send button and its countdown, the login
// requests as they go on the wire, rejected and accepted logins, and what the console never shows.
#include "account/mine/ui/zlvphonenumberlogin.h"
#include "account/mine/ui/zlvpwdlogin.h"
#include "account/mine/ui/zlvscancodelogin.h"
#include "account/mine/viewmodel/zlvaccountpwdloginviewmodel.h"
#include "platform/core/zlvjson.h"
#include "platform/services/zlvmd5.h"
#include "tests/account/accounttestfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// These paths serve for counting requests, replacing answers and searching the console, so they
// must match what the client sends.
const QString kSend = u"/common/sendSmsCode"_s;
const QString kSmsLogin = u"/urm/mobileVerificationCodeLogin"_s;
const QString kPasswordLogin = u"/urm/login"_s;
const QString kPhone = u"13912345678"_s;
const QString kSmsCode = u"246810"_s;
} // namespace

// Opens the two form pages inside a login dialog, the way a user reaches them: QR page, SMS page,
// then password page.
class FormLoginTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // The QR page under these pages must not log in by itself when the clock moves.
        scriptScanCodes(Json::array({Json{{"code", "W"}, {"waitPolls", 1000}, {"then", "expire"}}}));
    }
    // Each call pushes a new dialog, and `dialog` then points to the latest. Returns null when the
    // dialog did not open or the page on top is of another class.
    ZLVPhoneNumberLogin *openSmsPage() {
        dialog = openLogin();
        if (!dialog)
            return nullptr;
        dialog->navigator()->pushNamed(u"/phonenumber"_s);
        return currentPage<ZLVPhoneNumberLogin>(dialog);
    }
    ZLVPWDLogin *openPasswordPage() {
        ZLVPhoneNumberLogin *sms = openSmsPage();
        if (!sms)
            return nullptr;
        // Uses the SMS page's own button, so the password tests depend on that link working too.
        sms->passwordLoginButton()->click();
        return currentPage<ZLVPWDLogin>(dialog);
    }
    // Not cleared when the dialog closes, so use it only while that dialog is open.
    ZLVLoginRegister *dialog = nullptr;
};

// The rule is a static function and needs no window or service. The cases sit at its edges: prefix
// 12, ten and twelve digits, a final line break, which a regular expression ending in $ may let
// through, and full-width digits, which a Unicode digit test would accept.
TEST(PhoneRuleTest, ElevenAsciiDigitsFrom13To19AndNothingElse) {
    const std::vector<std::pair<QString, bool>> cases = {
        {u"13012345678"_s, true},
        {u"14912345678"_s, true},
        {u"19999999999"_s, true},
        {u"12012345678"_s, false},
        {u"1301234567"_s, false},
        {u"130123456789"_s, false},
        {u"+8613012345678"_s, false},
        {u" 13012345678"_s, false},
        {u"13012345678 "_s, false},
        {u"13012345678\n"_s, false},
        {u"１３０１２３４５６７８"_s, false},
        {QString(), false},
        {u"1301234567a"_s, false},
    };
    for (const auto &[text, valid] : cases)
        EXPECT_EQ(ZLVPhoneNumberLoginViewModel::isPhoneNumber(text), valid) << text.toStdString();
}

TEST_F(FormLoginTest, AnInvalidNumberSendsNothingAndChangesNothing) {
    ZLVPhoneNumberLogin *page = openSmsPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(m_console->contains(u"路由的=== /phonenumber"_s));
    EXPECT_EQ(page->sendButton()->text(), u"获取验证码"_s);
    page->phoneField()->setText(u"12012345678"_s);
    page->sendButton()->click();
    // The number is checked within the click itself, so this line is there without waiting.
    EXPECT_TRUE(m_console->contains(u"手机号正则检测结果：false"_s));
    // The pipeline writes every request to the console as it sends it.
    EXPECT_FALSE(m_console->contains(kSend));
    EXPECT_TRUE(page->sendButton()->isEnabled());
    EXPECT_EQ(page->sendButton()->text(), u"获取验证码"_s);
    EXPECT_TRUE(page->messageLabel()->text().isEmpty());
}

TEST_F(FormLoginTest, AnAcceptedSendCountsDownFrom1To59ThenOffersTheButtonAgain) {
    ZLVPhoneNumberLogin *page = openSmsPage();
    ASSERT_NE(page, nullptr);
    QStringList labels;
    // Keeps a label only when it differs from the last one, since the view model also notifies
    // about changes that leave the label as it is.
    page->viewModel()->addListener(page, [&] {
        if (labels.isEmpty() || labels.constLast() != page->viewModel()->smsButtonText())
            labels << page->viewModel()->smsButtonText();
    });
    page->phoneField()->setText(kPhone);
    page->sendButton()->click();
    // Disabled at once, while the request is still out.
    EXPECT_FALSE(page->sendButton()->isEnabled());
    // The answer comes in real time while the manual clock stands still, so this wait uses up
    // nothing of the countdown.
    ZLV_WAIT_FOR(page->viewModel()->isCountingDown(), kAnswerMs);
    EXPECT_EQ(lastBody(kSend),
              Json({{"phoneAreaCode", "86"}, {"mobile", kPhone.toStdString()}, {"smsTempCode", "SMS0008"}}));
    // The first change is the button turning grey under its first label.
    EXPECT_EQ(labels, QStringList{u"获取验证码"_s});
    // One millisecond short of the first tick, so the label must not have changed yet.
    advance(999ms);
    EXPECT_EQ(labels, QStringList{u"获取验证码"_s});

    // One label a second: 59 ticks keep the button grey, the 60th offers it again.
    QStringList expected = {u"获取验证码"_s};
    for (int n = 1; n <= 59; ++n)
        expected << u"已发送(%1)"_s.arg(n);
    // 999 ms + 59 s = 59.999 s, which makes 59 ticks: the labels run up to 59 and the 60th tick is
    // still 1 ms away.
    advance(59s);
    EXPECT_EQ(labels, expected);
    EXPECT_FALSE(page->sendButton()->isEnabled());
    EXPECT_TRUE(page->viewModel()->isCountingDown());
    // 60.999 s in all, past the 60th tick. The label now differs from the one the button had
    // before its first use.
    advance(1s);
    expected << u"发送验证码"_s;
    EXPECT_EQ(labels, expected);
    EXPECT_TRUE(page->sendButton()->isEnabled());
    EXPECT_EQ(page->sendButton()->text(), u"发送验证码"_s);
    EXPECT_FALSE(page->viewModel()->isCountingDown());
    // Ten more seconds must add no label: the countdown has stopped and does not begin again.
    advance(10s);
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(requestsTo(kSend), 1);
}

TEST_F(FormLoginTest, ASendThatFailsOrIsRefusedEnablesTheButtonAgain) {
    struct Case {
        const char *name;
        std::function<void(ZlvSampleService &)> arrange;
    };
    // Two kinds of failure: an HTTP error status, and an answer that arrives but carries an error
    // code. Both must lead to the same state of the button.
    const std::vector<Case> cases = {
        {"transport failure", [](ZlvSampleService &s) { s.setFault(kSend, {.status = 503}); }},
        {"refused",
         [](ZlvSampleService &s) {
             s.addPlainRoute(u"POST"_s, kSend, [](const ZlvSampleRequest &) {
                 return ZlvSampleReply::envelope(nullptr, u"SMS00002"_s, u"发送太频繁"_s);
             });
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(service());
        ZLVPhoneNumberLogin *page = openSmsPage();
        ASSERT_NE(page, nullptr);
        // The service's record of requests runs on through both cases, so the second starts from 1
        // and only the difference counts.
        const qsizetype before = requestsTo(kSend);
        page->phoneField()->setText(kPhone);
        page->sendButton()->click();
        EXPECT_FALSE(page->sendButton()->isEnabled());
        page->sendButton()->click(); // ignored while the first is out
        ZLV_WAIT_FOR(page->sendButton()->isEnabled(), kAnswerMs);
        EXPECT_EQ(requestsTo(kSend), before + 1);
        // The first label, not the one shown after a countdown, because no countdown began.
        EXPECT_EQ(page->sendButton()->text(), u"获取验证码"_s);
        EXPECT_FALSE(page->viewModel()->isCountingDown());
        // Closes this case's dialog, so that the next case opens its own from the home page.
        m_root->popUntilFirst();
        service().clearFaults();
    }
}

TEST_F(FormLoginTest, SmsLoginChecksItsInputShowsARejectionAndLogsInWithTheSentCode) {
    ZLVPhoneNumberLogin *page = openSmsPage();
    ASSERT_NE(page, nullptr);
    page->phoneField()->setText(kPhone);
    // The number is valid but the code is empty: the page refuses this itself, before any request.
    page->loginButton()->click();
    EXPECT_EQ(page->messageLabel()->text(), u"请输入正确的手机号和验证码"_s);
    EXPECT_TRUE(m_console->contains(u"手机号或验证码输入有误"_s));
    EXPECT_FALSE(m_console->contains(kSmsLogin));

    // A code the service never sent.
    page->codeField()->setText(u"000000"_s);
    // This code passes the page's own check, so it is the service that turns it down.
    page->loginButton()->click();
    ZLV_WAIT_FOR(page->messageLabel()->text() == u"验证码错误或已过期"_s, kAnswerMs);
    // The rejected code stays in its field for the user to correct.
    EXPECT_EQ(page->codeField()->text(), u"000000"_s);
    EXPECT_FALSE(ZLVUserInfoViewModel::shareInstance().isSignedIn());
    // The order counts here and is not alphabetical, so the JSON type must keep the order in which
    // keys were added.
    EXPECT_EQ(keysOf(lastBody(kSmsLogin)),
              (std::vector<std::string>{"userName", "userNick", "userPwd", "clientType", "smsCode",
                                        "smsTempCode", "phoneAreaCode"}));
    // Fields without a value go out as empty strings and are not left out.
    EXPECT_EQ(lastBody(kSmsLogin), Json({{"userName", kPhone.toStdString()},
                                         {"userNick", ""},
                                         {"userPwd", ""},
                                         {"clientType", ""},
                                         {"smsCode", "000000"},
                                         {"smsTempCode", "SMS0008"},
                                         {"phoneAreaCode", "86"}}));

    page->sendButton()->click();
    // The countdown shows that the send was accepted; only then can the service know the code used
    // next.
    ZLV_WAIT_FOR(page->viewModel()->isCountingDown(), kAnswerMs);
    page->codeField()->setText(kSmsCode);
    page->loginButton()->click();
    // The page lives on through the dialog's exit.
    ZLV_WAIT_FOR(closeCount == 1, kAnswerMs);
    // The earlier rejection must be gone after the success, in the view model and on the page.
    EXPECT_TRUE(page->viewModel()->msgInfo().isEmpty());
    EXPECT_TRUE(page->messageLabel()->text().isEmpty());
    waitForLogin();
    // `storedToken` was read back from the key-value store, so this compares the saved token with
    // the one in memory.
    EXPECT_EQ(storedToken, ZLVUserInfoViewModel::shareInstance().token());
}

TEST_F(FormLoginTest, PasswordsGoOutAsTheirUtf8Md5WithClientType1) {
    ZLVPWDLogin *page = openPasswordPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dialog->navigator()->currentRoute()->name(), u"/login"_s);
    EXPECT_EQ(page->passwordField()->echoMode(), QLineEdit::Password);
    // The digests are written out, so a mistake in the MD5 helper cannot hide itself. The empty
    // password is a case too: unlike an empty SMS code, it is not stopped on the page.
    const std::vector<std::pair<QString, std::string>> cases = {
        {QString(), "d41d8cd98f00b204e9800998ecf8427e"},
        {u"wrong"_s, "2bda2998d9b0ee197da142a0447f6725"},
        // UTF-8 bytes c3 bc, not the single code unit.
        {u"ü"_s, "c03410a5204b21cd8229ff754688d743"},
    };
    qsizetype sent = 0;
    for (const auto &[password, digest] : cases) {
        SCOPED_TRACE(password.toStdString());
        page->userNameField()->setText(u"zelvo"_s);
        page->passwordField()->setText(password);
        page->loginButton()->click();
        ++sent;
        // Without waiting for this click's own request, lastBody() could still return the previous
        // password's.
        ZLV_WAIT_FOR(requestsTo(kPasswordLogin) == sent, kAnswerMs);
        EXPECT_EQ(ZlvMd5::hex(password).toStdString(), digest);
        EXPECT_EQ(lastBody(kPasswordLogin),
                  Json({{"userName", "zelvo"}, {"userPwd", digest}, {"clientType", "1"}}));
    }
    ZLV_WAIT_FOR(page->messageLabel()->text() == u"用户名或密码错误"_s, kAnswerMs);
}

TEST_F(FormLoginTest, ARejectedPasswordShowsTheServiceTextAndASuccessClearsIt) {
    ZLVPWDLogin *page = openPasswordPage();
    ASSERT_NE(page, nullptr);
    // The service's words reach the page as plain text.
    service().addPlainRoute(u"POST"_s, kPasswordLogin, [](const ZlvSampleRequest &) {
        return ZlvSampleReply::envelope(nullptr, u"URM00002"_s, u"<b>密码错误</b>"_s);
    });
    page->userNameField()->setText(u"zelvo"_s);
    page->passwordField()->setText(u"nope"_s);
    page->loginButton()->click();
    ZLV_WAIT_FOR(!page->messageLabel()->text().isEmpty(), kAnswerMs);
    // QLabel::text() returns the tags whatever the format is, so the format is checked as well: as
    // rich text the label would draw bold words without the tags.
    EXPECT_EQ(page->messageLabel()->text(), u"<b>密码错误</b>"_s);
    EXPECT_EQ(page->messageLabel()->textFormat(), Qt::PlainText);
    // A rejection must leave the dialog open.
    EXPECT_EQ(closeCount, 0);

    // The service's own answers again: the real account logs in.
    ZlvSampleAccountRoutes::registerOn(service());
    // The user name is still in its field from the first try.
    page->passwordField()->setText(u"zelvo123"_s);
    page->loginButton()->click();
    ZLV_WAIT_FOR(closeCount == 1, kAnswerMs);
    EXPECT_TRUE(page->viewModel()->msgInfo().isEmpty());
    EXPECT_TRUE(page->messageLabel()->text().isEmpty());
    waitForLogin();
    // The saved token must be one that the service knows, not just any text.
    EXPECT_TRUE(service().knowsToken(storedToken));
}

TEST_F(FormLoginTest, NoConsoleLineOfAnyLoginHoldsASecret) {
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    // What the user types, the password's digest, and names and values of access credentials. The
    // session tokens are added after each login, as they are not known before.
    QStringList secrets = {kPhone,
                           kSmsCode,
                           u"zelvo123"_s,
                           ZlvMd5::hex(u"zelvo123"_s),
                           u"accessKeySecret"_s,
                           u"securityToken"_s,
                           u"sample-access-key-secret"_s,
                           u"sample-security-token"_s,
                           u"13800138000"_s};
    // Each login is followed by the profile query and, for a member with VIP, the VIP query;
    // their answers are written to the console too.
    const auto waitForProfile = [&session] {
        // False when the time runs out, so the caller can stop the test with an assertion.
        return QTest::qWaitFor(
            [&session] { return session.mesUserInfo() && (!session.isVip() || session.vipInfo()); },
            kAnswerMs);
    };
    // The next login may start only after this has finished: waitForLogin() looks at isSignedIn()
    // and would otherwise be satisfied by the old session.
    const auto signOut = [&session] {
        bool out = false;
        session.excuteExitAndUpdate([&out] { out = true; });
        return QTest::qWaitFor([&out] { return out; }, kAnswerMs);
    };

    // SMS, then the password after signing out, then the QR code.
    ZLVPhoneNumberLogin *sms = openSmsPage();
    ASSERT_NE(sms, nullptr);
    sms->phoneField()->setText(kPhone);
    sms->sendButton()->click();
    ZLV_WAIT_FOR(sms->viewModel()->isCountingDown(), kAnswerMs);
    sms->codeField()->setText(kSmsCode);
    sms->loginButton()->click();
    waitForLogin();
    // Read before signing out, while the session still holds it.
    secrets << session.token();
    // The answers of these queries must be on the console before the final search, or it would
    // miss them.
    ASSERT_TRUE(waitForProfile());
    ASSERT_TRUE(signOut());

    ZLVPWDLogin *password = openPasswordPage();
    ASSERT_NE(password, nullptr);
    password->userNameField()->setText(u"zelvo"_s);
    password->passwordField()->setText(u"zelvo123"_s);
    password->loginButton()->click();
    waitForLogin();
    secrets << session.token();
    ASSERT_TRUE(waitForProfile());
    ASSERT_TRUE(signOut());

    // Takes the place of the script from SetUp(), whose code would wait for 1000 polls. It must be
    // set before the dialog opens, because the QR page fetches its code by itself.
    scriptScanCodes(Json::array({Json{{"code", "Q"}, {"waitPolls", 1}, {"then", "login"}}}));
    ZLVLoginRegister *qr = openLogin();
    ASSERT_NE(qr, nullptr);
    auto *qrPage = currentPage<ZLVScanCodeLogin>(qr);
    ASSERT_NE(qrPage, nullptr);
    // The polls ask about this code, so it must have arrived before the clock is moved.
    ZLV_WAIT_FOR(qrPage->viewModel()->scanCode().has_value(), kAnswerMs);
    // Time enough for the one waiting poll and the one after it, which logs in.
    advance(6s);
    waitForLogin();
    secrets << session.token();
    // One close for each login: SMS, password and QR code.
    ZLV_WAIT_FOR(closeCount == 3, kAnswerMs);
    ASSERT_TRUE(waitForProfile());

    // Searched once at the end, so that each secret, tokens included, is compared with the lines
    // of all three logins.
    for (const QString &line : m_console->lines()) {
        // std::as_const keeps the loop from detaching the shared list.
        for (const QString &secret : std::as_const(secrets))
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
}

TEST_F(FormLoginTest, AMessageShowsWithoutMovingTheFields) {
    ZLVPWDLogin *page = openPasswordPage();
    ASSERT_NE(page, nullptr);
    service().addPlainRoute(u"POST"_s, kPasswordLogin, [](const ZlvSampleRequest &) {
        return ZlvSampleReply::envelope(nullptr, u"URM00002"_s, u"用户名或密码错误，请重新输入"_s);
    });
    // Finishes the first layout, so that the positions taken below are the settled ones.
    QCoreApplication::processEvents();
    // Mapped to the page, because a field's own geometry is relative to its parent and would stay
    // the same if the parent moved.
    auto placeOf = [page](QWidget *widget) { return QRect(widget->mapTo(page, QPoint()), widget->size()); };
    const QRect name = placeOf(page->userNameField());
    const QRect password = placeOf(page->passwordField());
    const QRect button = placeOf(page->loginButton());
    page->userNameField()->setText(u"zelvo"_s);
    page->passwordField()->setText(u"nope"_s);
    page->loginButton()->click();
    ZLV_WAIT_FOR(!page->messageLabel()->text().isEmpty(), 10000);
    // A new label text only posts a layout request. Without delivering it, the old positions would
    // be read and the comparison would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(placeOf(page->userNameField()), name);
    EXPECT_EQ(placeOf(page->passwordField()), password);
    EXPECT_EQ(placeOf(page->loginButton()), button);
    // Unmoved fields mean little if the message is hidden, so it must really be on show.
    EXPECT_TRUE(page->messageLabel()->isVisible());
}
