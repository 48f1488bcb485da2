#pragma once

#include "platform/core/zlvjson.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ZlvEventChannel;
class ZlvEventSubscription;

// True on Windows, Linux and macOS. Asked of the platform on every call so that the test
// override reaches it.
[[nodiscard]] bool isDeskTop();

// The program's in-process publish/subscribe board. Posting is synchronous: every callback of
// the name has run when orvexPostNotification returns. It also forwards the app event channel
// ("<app channel>/eventMedalWear"), whose events are messages of the same form.
class ZLVOrvexMessageCenter final : public QObject {
    Q_OBJECT
public:
    // Every callback receives its own copy of the body.
    using Callback = std::function<void(ZlvJson body)>;

    [[nodiscard]] static ZLVOrvexMessageCenter &shareInstance();
    static void resetForTesting();
    ~ZLVOrvexMessageCenter() override;

    // Appends `callback` under `name` on behalf of `owner`. A callback is skipped once its owner is
    // destroyed, so a page that forgot to remove its registration is never called after it died.
    // A null owner registers an ownerless callback (removed by removeMessage(name, nullptr)).
    void registerMessage(const QString &name, const QObject *owner, Callback callback);
    // Removes the callbacks that `owner` registered under `name`; those of other owners stay.
    // A name (or owner) without registrations is ignored.
    void removeMessage(const QString &name, const QObject *owner);
    // Builds {"messageName": name, "body": body or {}} and dispatches it.
    void orvexPostNotification(const QString &name, const std::optional<ZlvJson> &body = {});

    // Number of live registrations under `name` (for diagnostics and tests).
    [[nodiscard]] int registrationCount(const QString &name) const;
    // The event channel the centre listens on; null when no messenger was set at creation.
    [[nodiscard]] ZlvEventChannel *eventChannel() const;

private:
    struct Registration {
        QPointer<QObject> owner;
        bool owned = false;
        Callback callback;
        // Cleared on removal, so a post that already copied the list skips it.
        std::shared_ptr<bool> alive;
        [[nodiscard]] bool live() const { return *alive && (!owned || owner); }
    };

    ZLVOrvexMessageCenter();
    void invokeMessageForwarding(const ZlvJson &message);
    void listenToEventChannel();

    QHash<QString, QList<Registration>> m_messages;
    std::unique_ptr<ZlvEventChannel> m_eventChannel;
    std::unique_ptr<ZlvEventSubscription> m_subscription;
};
