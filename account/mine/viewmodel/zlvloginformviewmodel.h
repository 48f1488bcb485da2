#pragma once

#include "account/mine/viewmodel/zlvloginbinding.h"
#include "platform/core/zlvchangenotifier.h"

#include <QString>
#include <functional>

// What the SMS-code and password logins share: the message line under their fields and the login
// request. A rejected login shows the service's "msgInfo"; a login body binds the session, runs the
// login callback and clears the line. The answer may come after the page is gone: a login body then
// still binds the session (once) and nothing else happens.
class ZLVLoginFormViewModel : public ZlvChangeNotifier {
    Q_OBJECT
public:
    ~ZLVLoginFormViewModel() override;

    [[nodiscard]] const QString &msgInfo() const { return m_msgInfo; }

protected:
    // `binding` is the dialog's: only its first login counts.
    ZLVLoginFormViewModel(std::function<void()> loginCallback, ZLVLoginBinding binding, QObject *parent);

    void setMsgInfo(const QString &text);
    // Posts the login (with the loading overlay) and handles its answer.
    void postLogin(const QString &path, const ZlvJson &params);

private:
    std::function<void()> m_loginCallback;
    QString m_msgInfo;
    ZLVLoginBinding m_binding;
};
