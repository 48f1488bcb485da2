// One login dialog takes only the first login answer that reaches it, whichever of its pages
// asked: a second one (another tap on "登录" before the first answer, further apart than a double
// click; the QR code confirmed on the phone meanwhile) changes neither the session nor the store,
// and the dialog's owner hears of one login.
#include "account/mine/ui/zlvphonenumberlogin.h"
#include "account/mine/ui/zlvpwdlogin.h"
#include "account/mine/ui/zlvscancodelogin.h"
#include "platform/core/zlvjson.h"
#include "tests/account/accounttestfixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <ostream>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
const QString kPasswordLoginPath = u"/urm/login"_s;
const QString kScanPollPath = u"/urm/scanResult"_s;

struct TwoAnswers {
    const char *name;
    // Which page's request is answered first, and which second.
    QString first;
    QString second;
};

void PrintTo(const TwoAnswers &answers, std::ostream *out) {
    *out << answers.name;
}

class LoginOnceTest : public AccountTest, public ::testing::WithParamInterface<TwoAnswers> {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // The code logs in at its first poll; the test decides when that poll goes.
        scriptScanCodes(Json::array({Json{{"code", "Q"}, {"waitPolls", 0}, {"then", "login"}}}));
    }
    // Sends one login request of the page that `path` belongs to.
    void ask(const QString &path) {
        if (path == kScanPollPath) {
            advance(ZLVScanCodeLoginViewModel::kPollInterval);
        } else {
            QTest::mouseClick(password->loginButton(), Qt::LeftButton);
        }
    }

    ZLVPWDLogin *password = nullptr;
};
} // namespace

TEST_P(LoginOnceTest, OnlyTheFirstLoginAnswerCounts) {
    const TwoAnswers &answers = GetParam();
    ZLVLoginRegister *dialog = openLogin();
    ASSERT_NE(dialog, nullptr);
    auto *qr = currentPage<ZLVScanCodeLogin>(dialog);
    ASSERT_NE(qr, nullptr);
    ZLV_WAIT_FOR(qr->viewModel()->scanCode().has_value(), kAnswerMs);
    // The QR page stays under the other two, polling.
    QTest::mouseClick(qr->otherWaysButton(), Qt::LeftButton);
    auto *sms = currentPage<ZLVPhoneNumberLogin>(dialog);
    ASSERT_NE(sms, nullptr);
    QTest::mouseClick(sms->passwordLoginButton(), Qt::LeftButton);
    password = currentPage<ZLVPWDLogin>(dialog);
    ASSERT_NE(password, nullptr);
    password->userNameField()->setText(u"zelvo"_s);
    password->passwordField()->setText(u"zelvo123"_s);

    // Both answers are kept back until the test lets them go, each a login of its own.
    service().setFault(kPasswordLoginPath, ZlvSampleFault{.hold = true});
    service().setFault(kScanPollPath, ZlvSampleFault{.hold = true});
    ask(answers.first);
    ask(answers.second);
    ZLV_WAIT_FOR(service().heldCount(kPasswordLoginPath) + service().heldCount(kScanPollPath) == 2,
                 kAnswerMs);

    ASSERT_TRUE(service().releaseHeld(answers.first));
    waitForLogin();
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    const QString token = session.token();
    EXPECT_TRUE(service().knowsToken(token));
    EXPECT_EQ(storedToken, token);
    ZLV_WAIT_FOR(closeCount == 1, kAnswerMs);

    ASSERT_TRUE(service().releaseHeld(answers.second));
    // Handled once the pipeline has written its answer; a store write it caused would come before
    // this read.
    ZLV_WAIT_FOR(allAnswered(kPasswordLoginPath) && allAnswered(kScanPollPath), kAnswerMs);
    readStoredToken();
    EXPECT_EQ(session.token().toStdString(), token.toStdString());
    EXPECT_EQ(storedToken.toStdString(), token.toStdString());
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(m_root->depth(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Logins, LoginOnceTest,
    ::testing::Values(TwoAnswers{"TwoPasswordTaps", kPasswordLoginPath, kPasswordLoginPath},
                      TwoAnswers{"PasswordThenQrCode", kPasswordLoginPath, kScanPollPath},
                      TwoAnswers{"QrCodeThenPassword", kScanPollPath, kPasswordLoginPath}),
    [](const auto &info) { return std::string(info.param.name); });
