/*
 * Lays out a login form and passes the two typed texts to the view model when the button is
 * clicked. Return in the password field clicks that same button, so there is a single path into
 * excuteLogin(). Answers come back through the listener, which copies the view model's msgInfo()
 * into the message line; the login callback is handed on and is not called here.
 */
#include "account/mine/ui/zlvpwdlogin.h"

#include "account/mine/ui/zlvloginstyle.h"
#include "account/mine/viewmodel/zlvaccountpwdloginviewmodel.h"
#include "platform/ui/zlvplaintext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kFieldHeight = 40;
} // namespace

ZLVPWDLogin::ZLVPWDLogin(std::function<void()> loginCallback, ZLVLoginBinding binding, QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"ZLVPWDLogin"_s);
    // Both arguments are moved on, so nothing below may use loginCallback or binding any more.
    m_viewModel = new ZLVAccountPwdLoginViewModel(std::move(loginCallback), std::move(binding), this);

    QWidget *column = ZLVLoginStyle::formColumn(this);
    auto *items = new QVBoxLayout(column);
    items->setContentsMargins(0, 0, 0, 10);
    items->setSpacing(0);
    items->addWidget(ZLVLoginStyle::text(u"ZelvoTV账号密码登录"_s, 0xFFFFFFFF, 20, column), 0,
                     Qt::AlignHCenter);
    items->addStretch(1);
    m_userName = ZLVLoginStyle::field(u"用户名"_s, 20, 15, column);
    m_userName->setObjectName(u"userNameField"_s);
    m_userName->setFixedHeight(kFieldHeight);
    items->addWidget(m_userName);
    items->addSpacing(10);
    m_password = ZLVLoginStyle::field(u"密码"_s, 20, 15, column);
    m_password->setObjectName(u"passwordField"_s);
    m_password->setFixedHeight(kFieldHeight);
    m_password->setEchoMode(QLineEdit::Password);
    items->addWidget(m_password);
    items->addStretch(1);
    // The service's own words when it turns a login down.
    m_message = ZLVLoginStyle::messageLine(u"passwordLoginMessage"_s, column);
    items->addWidget(m_message);
    items->addStretch(1);
    m_login =
        ZLVLoginStyle::button(u"登录"_s, QSize(200, 35), 0xFFFFFFFF, ZLVLoginStyle::kOrange, 14, column);
    m_login->setObjectName(u"passwordLoginButton"_s);
    items->addWidget(m_login, 0, Qt::AlignHCenter);

    connect(m_login, &QPushButton::clicked, this,
            [this] { m_viewModel->excuteLogin(m_userName->text(), m_password->text()); });
    // Going through click() rather than calling the view model keeps Return in step with the
    // button: while the button is disabled, Return does nothing either.
    connect(m_password, &QLineEdit::returnPressed, m_login, &QPushButton::click);
    m_viewModel->addListener(this, [this] { ZlvPlainText::setText(m_message, m_viewModel->msgInfo()); });
}

ZLVPWDLogin::~ZLVPWDLogin() = default;
