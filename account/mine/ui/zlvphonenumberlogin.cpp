/*
 * Lays out the SMS login form and ties it to its view model. Clicks hand the typed phone number
 * and code to the view model, and each notice from it comes back through rebuild(), which
 * refreshes the send button and the message line. The constructor creates the widgets before it
 * registers the listener, because rebuild() uses them without null checks.
 */
#include "account/mine/ui/zlvphonenumberlogin.h"

#include "account/mine/ui/zlvloginstyle.h"
#include "account/mine/viewmodel/zlvphonenumberloginviewmodel.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvtap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Shared by both input fields and the buttons, which keeps the send button level with the code
// field beside it.
constexpr int kRowHeight = 35;
} // namespace

ZLVPhoneNumberLogin::ZLVPhoneNumberLogin(std::function<void()> loginCallback, ZLVLoginBinding binding,
                                         QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"ZLVPhoneNumberLogin"_s);
    // Both arguments are moved away here, so the constructor must not use them further down.
    m_viewModel = new ZLVPhoneNumberLoginViewModel(std::move(loginCallback), std::move(binding), this);

    QWidget *column = ZLVLoginStyle::formColumn(this);
    auto *items = new QVBoxLayout(column);
    items->setContentsMargins(0, 10, 0, 10);
    items->setSpacing(0);
    items->addWidget(ZLVLoginStyle::text(u"ZelvoTV手机验证码登录"_s, 0xFFFFFFFF, 18, column), 0,
                     Qt::AlignHCenter);
    // Together with the stretch after the login button this splits the spare height in two, which
    // holds the fields midway between the heading and the link at the bottom.
    items->addStretch(1);

    items->addSpacing(20);
    auto *phoneRow = new QHBoxLayout();
    phoneRow->setSpacing(10);
    phoneRow->addWidget(ZLVLoginStyle::text(u"中国大陆"_s, 0xFFFFFFFF, 16, column));
    m_phone = ZLVLoginStyle::field(u"输入手机号"_s, 10, 10, column);
    m_phone->setObjectName(u"phoneField"_s);
    m_phone->setFixedHeight(kRowHeight);
    phoneRow->addWidget(m_phone, 1);
    items->addLayout(phoneRow);

    items->addSpacing(20);
    auto *codeRow = new QHBoxLayout();
    codeRow->setSpacing(10);
    // Created without a text; the first rebuild() at the end of the constructor supplies it.
    m_send = new QPushButton(column);
    m_send->setObjectName(u"smsSendButton"_s);
    ZlvTap::takeDoubleClickAsOneTap(m_send);
    // A fixed width keeps the code field from shifting when the button's text changes.
    m_send->setFixedSize(100, kRowHeight);
    m_send->setCursor(Qt::PointingHandCursor);
    m_send->setStyleSheet(
        u"QPushButton { color: white; background: %1; border: none; border-radius: 4px;"
        " font-size: 14px; } QPushButton:disabled { color: white; background: %2; }"_s.arg(
            ZLVLoginStyle::rgba(ZLVLoginStyle::kBlueAccent), ZLVLoginStyle::rgba(ZLVLoginStyle::kGrey)));
    codeRow->addWidget(m_send);
    m_code = ZLVLoginStyle::field(u"验证码"_s, 10, 10, column);
    m_code->setObjectName(u"smsCodeField"_s);
    m_code->setFixedHeight(kRowHeight);
    codeRow->addWidget(m_code, 1);
    items->addLayout(codeRow);

    items->addSpacing(30);
    // The service's own words when it turns a login down.
    m_message = ZLVLoginStyle::messageLine(u"smsLoginMessage"_s, column);
    items->addWidget(m_message);
    items->addSpacing(10);
    m_login = ZLVLoginStyle::button(u"登录"_s, QSize(200, kRowHeight), 0xFFFFFFFF,
                                    ZLVLoginStyle::kOrangeAccent, 14, column);
    m_login->setObjectName(u"smsLoginButton"_s);
    items->addWidget(m_login, 0, Qt::AlignHCenter);
    items->addStretch(1);

    m_toPassword = ZLVLoginStyle::button(u"账号密码登录>"_s, QSize(200, kRowHeight),
                                         ZLVLoginStyle::kLightBlueAccent, 0, 14, column);
    m_toPassword->setObjectName(u"passwordLoginLink"_s);
    items->addWidget(m_toPassword, 0, Qt::AlignHCenter);

    // The fields are read at the moment of the click and passed on as typed; any judgement of them
    // is left to the view model.
    connect(m_send, &QPushButton::clicked, this,
            [this] { m_viewModel->excuteRequestSendSmsCode(m_phone->text()); });
    connect(m_login, &QPushButton::clicked, this,
            [this] { m_viewModel->excuteLogin(m_phone->text(), m_code->text()); });
    connect(m_toPassword, &QPushButton::clicked, this, [this] {
        // Looked up on each click and not in the constructor, when the form may not yet have its
        // place under a navigator. Without one the click does nothing.
        if (ZlvNavigator *nav = ZlvNavigator::of(this))
            nav->pushNamed(u"/login"_s);
    });
    m_viewModel->addListener(this, [this] { rebuild(); });
    // The listener reports only later changes, so the initial state has to be fetched once by
    // hand.
    rebuild();
}

ZLVPhoneNumberLogin::~ZLVPhoneNumberLogin() = default;

// Touches only what the view model dictates. The two input fields are left alone, so a notice
// arriving while the user types does not disturb the text or the cursor.
void ZLVPhoneNumberLogin::rebuild() {
    m_send->setText(m_viewModel->smsButtonText());
    m_send->setEnabled(m_viewModel->isSmsButtonEnabled());
    ZlvPlainText::setText(m_message, m_viewModel->msgInfo());
}
