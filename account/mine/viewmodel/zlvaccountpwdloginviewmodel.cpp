/*
 * Turns a typed name and password into the parameters of one login request and hands them to the
 * base class, whose postLogin() sends them and deals with the answer, the message line and the
 * callback.
 */
#include "account/mine/viewmodel/zlvaccountpwdloginviewmodel.h"

#include "network/core/stringcrypto.h"

using namespace Qt::StringLiterals;

ZLVAccountPwdLoginViewModel::ZLVAccountPwdLoginViewModel(std::function<void()> loginCallback,
                                                         ZLVLoginBinding binding, QObject *parent)
    : ZLVLoginFormViewModel(std::move(loginCallback), std::move(binding), parent) {}

ZLVAccountPwdLoginViewModel::~ZLVAccountPwdLoginViewModel() = default;

void ZLVAccountPwdLoginViewModel::excuteLogin(const QString &userName, const QString &password) {
    // toStdString() gives UTF-8, so a name outside ASCII keeps its characters.
    postLogin(u"/urm/login"_s, ZlvJson{{"userName", userName.toStdString()},
                                       {"userPwd", StringCrypto::generateMd5(password).toStdString()},
                                       {"clientType", "1"}});
}
