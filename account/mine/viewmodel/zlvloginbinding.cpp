/*
 * Guards the session login with a shared flag that turns true only after the session has accepted
 * a body, so a rejected body leaves the way open for another try.
 */
#include "account/mine/viewmodel/zlvloginbinding.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"

ZLVLoginBinding::ZLVLoginBinding()
    : m_bound(std::make_shared<bool>(false)) {}

ZLVLoginBinding::Outcome ZLVLoginBinding::bind(const ZlvJson &body) {
    if (*m_bound)
        return Outcome::ignored;
    if (!ZLVUserInfoViewModel::shareInstance().bindUserInfoModel(body))
        return Outcome::rejected;
    *m_bound = true;
    return Outcome::bound;
}
