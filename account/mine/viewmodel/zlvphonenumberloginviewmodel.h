#pragma once

#include "account/mine/viewmodel/zlvloginformviewmodel.h"
#include "platform/core/zlvtimer.h"

#include <QString>
#include <chrono>
#include <functional>

// The SMS-code login: a mainland mobile number, a code sent by SMS with a 60 s countdown before the
// next one, and the login with number and code. The send button is disabled while its request is
// out and during the countdown. A login answer that comes after the page is gone still binds the
// session (once); nothing else is done then.
class ZLVPhoneNumberLoginViewModel final : public ZLVLoginFormViewModel {
    Q_OBJECT
public:
    static constexpr int kCountdownTicks = 60;
    static constexpr std::chrono::milliseconds kTickInterval{1000};
    static inline const QString kSmsTempCode = QStringLiteral("SMS0008");
    static inline const QString kPhoneAreaCode = QStringLiteral("86");
    static inline const QString kInvalidInputText = QStringLiteral("请输入正确的手机号和验证码");

    ZLVPhoneNumberLoginViewModel(std::function<void()> loginCallback, ZLVLoginBinding binding,
                                 QObject *parent = nullptr);
    ~ZLVPhoneNumberLoginViewModel() override;

    [[nodiscard]] const QString &smsButtonText() const { return m_smsButtonText; }
    [[nodiscard]] bool isSmsButtonEnabled() const { return m_isSmsButtonEnabled; }
    [[nodiscard]] bool isCountingDown() const;

    // The whole text must be 11 ASCII digits whose first two are 13 to 19.
    [[nodiscard]] static bool isPhoneNumber(const QString &text);

    void excuteRequestSendSmsCode(const QString &phone);
    void excuteLogin(const QString &phone, const QString &code);

private:
    void _scheduleTimeout();
    void _scheduleTick();
    void _handleTimeout(const QString &label);
    void cancelTimer();
    void setSmsButtonEnabled(bool enabled);

    QString m_smsButtonText = QStringLiteral("获取验证码");
    bool m_isSmsButtonEnabled = true;
    ZlvTimer m_timer;
    int m_tick = 0;
};
