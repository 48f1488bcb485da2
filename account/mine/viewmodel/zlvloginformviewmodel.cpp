/*
 * Sends a login request and sorts its answer: a missing or unreadable one changes nothing, one
 * without a body puts its message on the line, and one with a body goes to the binding. Derived
 * classes supply the path and parameters. The answer handler holds its own copy of the binding and
 * a guarded pointer to the view model, so it can finish the login after the view model is
 * destroyed.
 */
#include "account/mine/viewmodel/zlvloginformviewmodel.h"

#include "account/mine/model/zlvloginanswer.h"
#include "network/core/zlvquibnetworkrequest.h"

#include <QPointer>

ZLVLoginFormViewModel::ZLVLoginFormViewModel(std::function<void()> loginCallback, ZLVLoginBinding binding,
                                             QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_loginCallback(std::move(loginCallback))
    , m_binding(std::move(binding)) {}

ZLVLoginFormViewModel::~ZLVLoginFormViewModel() = default;

void ZLVLoginFormViewModel::setMsgInfo(const QString &text) {
    m_msgInfo = text;
    notifyListeners();
}

void ZLVLoginFormViewModel::postLogin(const QString &path, const ZlvJson &params) {
    // No context: the answer is handled even when the page has gone (see the class comment).
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        path, params, nullptr,
        [self = QPointer(this), binding = m_binding](std::optional<ZLVResponse> response) mutable {
            if (!response)
                return;
            const std::optional<ZLVLoginAnswer> answer = ZLVLoginAnswer::fromJson(response->data);
            if (!answer)
                return;
            if (!answer->hasBody()) {
                if (self)
                    self->setMsgInfo(answer->msgInfo);
                return;
            }
            // Bound before self is looked at; the other order would lose a login whose page has
            // closed.
            const ZLVLoginBinding::Outcome outcome = binding.bind(answer->body);
            if (!self)
                return;
            if (outcome == ZLVLoginBinding::Outcome::rejected) {
                self->setMsgInfo(ZLVLoginBinding::kRejectedText);
                return;
            }
            // An earlier body has already logged in, and going on could run the callback a second
            // time for the same session.
            if (outcome == ZLVLoginBinding::Outcome::ignored)
                return;
            const QPointer<ZLVLoginFormViewModel> guard = self;
            if (self->m_loginCallback)
                self->m_loginCallback();
            // The callback usually closes the dialog, which takes this view model with it.
            if (guard)
                guard->setMsgInfo(QString());
        });
}
