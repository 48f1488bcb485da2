#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <memory>

// How the three logins hand a login body to the session. Copies share one state: a login dialog
// holds one for its three pages, their view models take copies and so do their answers on the way,
// which may outlive them. A body is bound at most once, and only the first one counts: two answers
// that reach one dialog (a second tap on "登录", the QR code confirmed meanwhile) log in once.
class ZLVLoginBinding final {
public:
    enum class Outcome {
        bound,    // the session took the body
        rejected, // the body does not read as a login record; the session is unchanged
        ignored,  // a body was bound before
    };

    // Said when a login body cannot be used.
    static inline const QString kRejectedText = QStringLiteral("登录失败，请稍后重试");

    ZLVLoginBinding();

    Outcome bind(const ZlvJson &body);
    [[nodiscard]] bool isBound() const { return *m_bound; }

private:
    std::shared_ptr<bool> m_bound;
};
