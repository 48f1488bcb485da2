/*
 * Sends a verification code to a checked phone number, counts the seconds on the send button, and
 * logs in with the number and the code. The button's enabled flag is the lock for the sending
 * cycle: it goes off before the code request and comes on again when that fails or the countdown
 * ends. The countdown timer is started anew from its own callback for each further tick. The login
 * goes through the base class's postLogin() and does not depend on the countdown.
 */
#include "account/mine/viewmodel/zlvphonenumberloginviewmodel.h"

#include "account/mine/model/zlvloginanswer.h"
#include "network/core/zlvquibnetworkrequest.h"

#include <QDebug>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

ZLVPhoneNumberLoginViewModel::ZLVPhoneNumberLoginViewModel(std::function<void()> loginCallback,
                                                           ZLVLoginBinding binding, QObject *parent)
    : ZLVLoginFormViewModel(std::move(loginCallback), std::move(binding), parent) {}

ZLVPhoneNumberLoginViewModel::~ZLVPhoneNumberLoginViewModel() {
    // The timer callback holds a plain this, so it must not fire once the object is gone.
    cancelTimer();
}

// The prefix group takes three digits and the tail eight, 11 in all. Nothing is trimmed, so a
// number with spaces or a leading +86 fails.
bool ZLVPhoneNumberLoginViewModel::isPhoneNumber(const QString &text) {
    // ASCII digits only (\d would take any script's digits) and the whole text: "$" alone would
    // let a final line break through.
    static const QRegularExpression phoneRegExp(QRegularExpression::anchoredPattern(
        u"((13[0-9])|(14[0-9])|(15[0-9])|(16[0-9])|(17[0-9])|(18[0-9])|(19[0-9]))[0-9]{8}"_s));
    return phoneRegExp.match(text).hasMatch();
}

bool ZLVPhoneNumberLoginViewModel::isCountingDown() const {
    return m_timer.isActive();
}

void ZLVPhoneNumberLoginViewModel::setSmsButtonEnabled(bool enabled) {
    m_isSmsButtonEnabled = enabled;
    notifyListeners();
}

void ZLVPhoneNumberLoginViewModel::excuteRequestSendSmsCode(const QString &phone) {
    if (!m_isSmsButtonEnabled)
        return;
    const bool valid = isPhoneNumber(phone);
    qInfo().noquote() << u"手机号正则检测结果："_s + (valid ? u"true"_s : u"false"_s);
    if (!valid)
        return;
    // Disabled at once, so that a second tap cannot send a second code.
    setSmsButtonEnabled(false);
    const ZlvJson params{{"phoneAreaCode", kPhoneAreaCode.toStdString()},
                         {"mobile", phone.toStdString()},
                         {"smsTempCode", kSmsTempCode.toStdString()}};
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/common/sendSmsCode"_s, params, this, [this](std::optional<ZLVResponse> response) {
            // A missing response and an unreadable answer both become nullopt and end like a
            // refusal: the button comes back and no countdown starts.
            const std::optional<ZLVLoginAnswer> answer =
                response ? ZLVLoginAnswer::fromJson(response->data) : std::nullopt;
            // The body is left out: nothing of an SMS answer needs to reach the console.
            if (answer)
                qInfo().noquote() << u"scanCodeResult: "_s + answer->msgInfo + u' ' + answer->msgCd;
            if (answer && answer->isSuccessCode())
                _scheduleTimeout();
            else
                setSmsButtonEnabled(true);
        });
}

// Sends no notification itself; the first label change comes with the first tick, one interval
// later.
void ZLVPhoneNumberLoginViewModel::_scheduleTimeout() {
    cancelTimer();
    m_isSmsButtonEnabled = false;
    m_tick = 0;
    _scheduleTick();
}

void ZLVPhoneNumberLoginViewModel::_scheduleTick() {
    // Each start covers a single tick. Ticks 1 to 59 show "已发送(1)" to "已发送(59)" and start the next
    // one; tick 60 starts nothing, enables the button and changes the label.
    m_timer.start(kTickInterval, [this] {
        const int tick = ++m_tick;
        QString label = u"已发送("_s + QString::number(tick) + u')';
        if (tick >= kCountdownTicks) {
            // Set directly, because _handleTimeout() below sends one notification for both the
            // flag and the label.
            m_isSmsButtonEnabled = true;
            label = u"发送验证码"_s;
        } else {
            _scheduleTick();
        }
        qInfo().noquote() << u"Tick: "_s + QString::number(tick);
        _handleTimeout(label);
    });
}

void ZLVPhoneNumberLoginViewModel::_handleTimeout(const QString &label) {
    m_smsButtonText = label;
    notifyListeners();
}

void ZLVPhoneNumberLoginViewModel::cancelTimer() {
    m_timer.cancel();
}

void ZLVPhoneNumberLoginViewModel::excuteLogin(const QString &phone, const QString &code) {
    // No request goes out in this case. The code is checked only for being empty; judging it is
    // left to the service.
    if (!isPhoneNumber(phone) || code.isEmpty()) {
        qInfo().noquote() << u"手机号或验证码输入有误"_s;
        setMsgInfo(kInvalidInputText);
        return;
    }
    // smsTempCode and the area code are the same constants as in the code request, so both
    // requests change together.
    postLogin(u"/urm/mobileVerificationCodeLogin"_s,
              ZlvJson{{"userName", phone.toStdString()},
                      {"userNick", ""},
                      {"userPwd", ""},
                      {"clientType", ""},
                      {"smsCode", code.toStdString()},
                      {"smsTempCode", kSmsTempCode.toStdString()},
                      {"phoneAreaCode", kPhoneAreaCode.toStdString()}});
}
