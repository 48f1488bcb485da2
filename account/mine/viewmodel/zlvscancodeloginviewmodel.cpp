/*
 * Fetches a scan code, then asks at a fixed interval whether it has been confirmed, until a login
 * body arrives, the code expires or stop() is called. Each new code raises a shared generation
 * number, and a poll remembers the number it was asked under, so answers for a replaced code are
 * dropped. The poll handler gets a guarded pointer, that shared number and a copy of the binding,
 * which lets it judge an answer and log in after the view model is gone. An expired code is not
 * replaced here: createNewScanCode() has to be called again.
 */
#include "account/mine/viewmodel/zlvscancodeloginviewmodel.h"

#include "account/mine/model/zlvloginanswer.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvoverlayhub.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {
std::optional<ZLVLoginAnswer> answerOf(const std::optional<ZLVResponse> &response) {
    return response ? ZLVLoginAnswer::fromJson(response->data) : std::nullopt;
}
} // namespace

ZLVScanCodeLoginViewModel::ZLVScanCodeLoginViewModel(std::function<void()> loginCallback,
                                                     ZLVLoginBinding binding, QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_loginCallback(std::move(loginCallback))
    , m_generation(std::make_shared<quint64>(0))
    , m_binding(std::move(binding)) {
    // Asks for the first code at once; polling begins only when that code arrives.
    createNewScanCode();
}

ZLVScanCodeLoginViewModel::~ZLVScanCodeLoginViewModel() {
    cancelTimer();
}

bool ZLVScanCodeLoginViewModel::isPolling() const {
    return m_timer.isActive();
}

// Final for this object: nothing here sets m_stopped back, so new codes are refused too. Polls
// already sent are not called back, and a login body among them can still bind the session.
void ZLVScanCodeLoginViewModel::stop() {
    m_stopped = true;
    cancelTimer();
}

void ZLVScanCodeLoginViewModel::createNewScanCode() {
    if (m_stopped)
        return;
    ZLVQuibNetWorkRequest::POST_RequestForResponse(u"/urm/createScanCode"_s, std::nullopt, this,
                                                   [this](std::optional<ZLVResponse> response) {
                                                       const auto answer = answerOf(response);
                                                       if (answer)
                                                           handleCode(answer->bodyText());
                                                   });
}

void ZLVScanCodeLoginViewModel::handleCode(const std::optional<QString> &code) {
    // m_stopped is tested again because stop() may have come while the code was on its way. An
    // answer without a code leaves the current code and its polling as they are.
    if (!code || m_stopped)
        return;
    // Polls still out for the previous code no longer count.
    ++*m_generation;
    m_scanCode = code;
    m_isExpired = false;
    qInfo().noquote() << u"二维码是："_s + *code;
    notifyListeners();
    // Ends the previous code's ticks, so that the new code gets its full number of polls from tick
    // 1.
    cancelTimer();
    _scheduleTimeout();
}

void ZLVScanCodeLoginViewModel::_scheduleTimeout() {
    m_tick = 0;
    _scheduleTick();
}

void ZLVScanCodeLoginViewModel::_scheduleTick() {
    // The next tick is scheduled before this poll is sent, so a slow answer does not hold up the
    // rhythm.
    m_timer.start(kPollInterval, [this] {
        const int tick = ++m_tick;
        // The 60th poll still goes out, and is the last.
        if (tick < kMaxPolls)
            _scheduleTick();
        qInfo().noquote() << u"Tick: "_s + QString::number(tick);
        _scanResult(tick);
    });
}

void ZLVScanCodeLoginViewModel::cancelTimer() {
    m_timer.cancel();
}

void ZLVScanCodeLoginViewModel::_scanResult(int tick) {
    if (!m_scanCode)
        return;
    // Keeps the shared counter beside a copy of its present value: asked stays 3 when a new code
    // moves the counter to 4, and the late answer no longer matches.
    const Poll poll{m_generation, *m_generation, tick};
    ZLVRequestOptions quiet;
    // Polls repeat in the background, and a loading display for each would keep interrupting the
    // page.
    quiet.showLoading = false;
    // No context: a login body that arrives after the page is gone still binds the session.
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/urm/scanResult"_s, ZlvJson{{"scanCode", m_scanCode->toStdString()}}, nullptr,
        [self = QPointer(this), binding = m_binding, poll](std::optional<ZLVResponse> response) {
            handlePollAnswer(self, binding, poll, answerOf(response));
        },
        quiet);
}

void ZLVScanCodeLoginViewModel::handlePollAnswer(QPointer<ZLVScanCodeLoginViewModel> self,
                                                 ZLVLoginBinding binding, const Poll &poll,
                                                 const std::optional<ZLVLoginAnswer> &answer) {
    // Stands before any use of the view model. isBound() also covers a login made through another
    // copy of the binding, such as the password page's, after which a poll has nothing left to do.
    if (*poll.generation != poll.asked || binding.isBound())
        return;
    // A stopped model belongs to a dialog on its way out: the answer finds no page.
    if (self && self->m_stopped)
        self = nullptr;
    // The answer holds the token and storage credentials: only its code is written.
    if (answer)
        qInfo().noquote() << u"scanCodeResult: "_s + answer->msgCd;
    if (answer && answer->hasBody()) {
        switch (binding.bind(answer->body)) {
        case ZLVLoginBinding::Outcome::bound:
            qInfo().noquote() << u"登录成功了："_s + answer->babyName();
            if (self) {
                // Polling ends and listeners are told before the callback, because the callback
                // may destroy this view model; self is not used after it.
                self->cancelTimer();
                self->notifyListeners();
                if (self->m_loginCallback)
                    self->m_loginCallback();
            }
            return;
        case ZLVLoginBinding::Outcome::rejected:
            if (self) {
                // An unusable body ends the code at once, whatever the tick, instead of waiting
                // for further polls.
                self->m_failureText = ZLVLoginBinding::kRejectedText;
                ZlvOverlayHub::error(self->m_failureText);
                self->expire();
            }
            return;
        case ZLVLoginBinding::Outcome::ignored:
            return;
        }
    }
    if (!self)
        return;
    // A missing or unreadable answer counts as waiting, so one failed poll does not end the code.
    // Waiting at tick 12 changes nothing, while at the last tick it expires the code; a different
    // msgCd without a body expires it even at tick 1.
    const bool waiting = !answer || answer->msgCd == kWaitingCode;
    // The last poll's answer decides: a code that was never confirmed is dead now.
    if (waiting && poll.tick < kMaxPolls)
        return;
    self->expire();
}

void ZLVScanCodeLoginViewModel::expire() {
    m_isExpired = true;
    cancelTimer();
    notifyListeners();
}
