#pragma once

#include "account/mine/viewmodel/zlvloginbinding.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class ZLVPhoneNumberLoginViewModel;

// The SMS-code page of the login dialog: "中国大陆" and the number, the send button with its
// countdown and the code, the message line, "登录", and "账号密码登录>" to the password page.
class ZLVPhoneNumberLogin final : public QWidget {
    Q_OBJECT
public:
    // `binding` is the dialog's, shared by its pages.
    ZLVPhoneNumberLogin(std::function<void()> loginCallback, ZLVLoginBinding binding,
                        QWidget *parent = nullptr);
    ~ZLVPhoneNumberLogin() override;

    [[nodiscard]] ZLVPhoneNumberLoginViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] QLineEdit *phoneField() const { return m_phone; }
    [[nodiscard]] QLineEdit *codeField() const { return m_code; }
    [[nodiscard]] QPushButton *sendButton() const { return m_send; }
    [[nodiscard]] QPushButton *loginButton() const { return m_login; }
    [[nodiscard]] QPushButton *passwordLoginButton() const { return m_toPassword; }
    [[nodiscard]] QLabel *messageLabel() const { return m_message; }

private:
    void rebuild();

    ZLVPhoneNumberLoginViewModel *m_viewModel = nullptr;
    QLineEdit *m_phone = nullptr;
    QLineEdit *m_code = nullptr;
    QPushButton *m_send = nullptr;
    QPushButton *m_login = nullptr;
    QPushButton *m_toPassword = nullptr;
    QLabel *m_message = nullptr;
};
