#pragma once

#include "account/mine/viewmodel/zlvloginbinding.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class ZLVAccountPwdLoginViewModel;

// The password page of the login dialog: the account name, the masked password, the message line
// and "登录".
class ZLVPWDLogin final : public QWidget {
    Q_OBJECT
public:
    // `binding` is the dialog's, shared by its pages.
    ZLVPWDLogin(std::function<void()> loginCallback, ZLVLoginBinding binding, QWidget *parent = nullptr);
    ~ZLVPWDLogin() override;

    [[nodiscard]] ZLVAccountPwdLoginViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] QLineEdit *userNameField() const { return m_userName; }
    [[nodiscard]] QLineEdit *passwordField() const { return m_password; }
    [[nodiscard]] QPushButton *loginButton() const { return m_login; }
    [[nodiscard]] QLabel *messageLabel() const { return m_message; }

private:
    ZLVAccountPwdLoginViewModel *m_viewModel = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_login = nullptr;
    QLabel *m_message = nullptr;
};
