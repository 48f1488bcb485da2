#pragma once

#include "account/mine/viewmodel/zlvloginformviewmodel.h"

// The password login: the account name and the MD5 digest of the password; the password itself
// never leaves the program.
class ZLVAccountPwdLoginViewModel final : public ZLVLoginFormViewModel {
    Q_OBJECT
public:
    ZLVAccountPwdLoginViewModel(std::function<void()> loginCallback, ZLVLoginBinding binding,
                                QObject *parent = nullptr);
    ~ZLVAccountPwdLoginViewModel() override;

    // Sends what was typed, empty texts included.
    void excuteLogin(const QString &userName, const QString &password);
};
