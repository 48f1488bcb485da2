#pragma once

#include "account/mine/viewmodel/zlvloginbinding.h"
#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvtimer.h"

#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct ZLVLoginAnswer;

// The QR-code login: asks for a login code, then polls it every 3 s (at most 60 times) until the
// phone app confirms it (a login body: the session is bound and the login callback runs) or the
// service declares it unusable (isExpired; a new code is asked for on refresh). A code whose polls
// ran out without a decision expires too. Once stopped (the dialog is going away) it polls no more
// and takes no new code; answers are then handled as if the page were already gone.
//
// Every poll belongs to the code it asks about: answers for an older code are dropped. Answers
// outlive the view model: one with a login body still binds the session (once) after the page is
// gone; nothing else is done then.
class ZLVScanCodeLoginViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    static constexpr int kMaxPolls = 60;
    static constexpr std::chrono::milliseconds kPollInterval{3000};
    static inline const QString kWaitingCode = QStringLiteral("URM00006");

    // Asks for the first code at once. `binding` is the dialog's: only its first login counts.
    ZLVScanCodeLoginViewModel(std::function<void()> loginCallback, ZLVLoginBinding binding,
                              QObject *parent = nullptr);
    ~ZLVScanCodeLoginViewModel() override;

    [[nodiscard]] const std::optional<QString> &scanCode() const { return m_scanCode; }
    [[nodiscard]] bool isExpired() const { return m_isExpired; }
    [[nodiscard]] bool isPolling() const;
    // Polls sent for the current code.
    [[nodiscard]] int pollCount() const { return m_tick; }
    // Shown (as a toast) when the service's login body cannot be used.
    [[nodiscard]] const QString &failureText() const { return m_failureText; }

    void createNewScanCode();
    void cancelTimer();
    // For good: the dialog was dismissed and only its exit is still showing.
    void stop();

private:
    struct Poll {
        // Bumped for every new code; a poll answer of another generation is stale.
        std::shared_ptr<quint64> generation;
        quint64 asked = 0;
        int tick = 0;
    };

    void _scheduleTimeout();
    void _scheduleTick();
    void _scanResult(int tick);
    void handleCode(const std::optional<QString> &code);
    static void handlePollAnswer(QPointer<ZLVScanCodeLoginViewModel> self, ZLVLoginBinding binding,
                                 const Poll &poll, const std::optional<ZLVLoginAnswer> &answer);
    void expire();

    std::function<void()> m_loginCallback;
    std::optional<QString> m_scanCode;
    bool m_isExpired = false;
    ZlvTimer m_timer;
    int m_tick = 0;
    bool m_stopped = false;
    QString m_failureText;
    std::shared_ptr<quint64> m_generation;
    ZLVLoginBinding m_binding;
};
