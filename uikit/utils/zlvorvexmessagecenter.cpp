/*
 * Keeps a table from message name to registrations and calls the matching callbacks in the order
 * they were registered. Messages come in through orvexPostNotification or the event channel, and
 * both ways end in invokeMessageForwarding, which does the lookup. The channel is subscribed once,
 * in the constructor, so the messenger has to be set before the first shareInstance() call for
 * channel events to arrive.
 */
#include "uikit/utils/zlvorvexmessagecenter.h"

#include "platform/channels/zlvcodecjson.h"
#include "platform/channels/zlveventchannel.h"
#include "platform/core/zlvplatform.h"
#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvjsontext.h"
#include "routes/zlvappmessenger.h"
#include "zlvconfig.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {
std::unique_ptr<ZLVOrvexMessageCenter> g_center;
} // namespace

bool isDeskTop() {
    return ZlvPlatform::isDesktop();
}

ZLVOrvexMessageCenter &ZLVOrvexMessageCenter::shareInstance() {
    if (!g_center)
        g_center.reset(new ZLVOrvexMessageCenter());
    return *g_center;
}

void ZLVOrvexMessageCenter::resetForTesting() {
    g_center.reset();
}

ZLVOrvexMessageCenter::ZLVOrvexMessageCenter() {
    listenToEventChannel();
}

// Defined here, where the channel and subscription types are complete, as their unique_ptr members
// need that to delete them. Members go in reverse order of declaration, so the subscription ends
// before the channel.
ZLVOrvexMessageCenter::~ZLVOrvexMessageCenter() = default;

void ZLVOrvexMessageCenter::registerMessage(const QString &name, const QObject *owner, Callback callback) {
    Registration registration;
    registration.owner = const_cast<QObject *>(owner);
    // Kept apart from the pointer because a QPointer turns null when its object dies: owned with a
    // null pointer means a dead owner, not owned means there never was one.
    registration.owned = owner != nullptr;
    registration.callback = std::move(callback);
    registration.alive = std::make_shared<bool>(true);
    m_messages[name].append(std::move(registration));
}

void ZLVOrvexMessageCenter::removeMessage(const QString &name, const QObject *owner) {
    const auto entry = m_messages.find(name);
    if (entry == m_messages.end())
        return;
    auto &list = entry.value();
    // Walks backwards, so removeAt(i) does not shift entries that are still to be visited.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const Registration &registration = list.at(i);
        // Registrations whose owner died go with any removal of their name.
        const bool dead = registration.owned && !registration.owner;
        const bool mine = registration.owned ? registration.owner == owner : owner == nullptr;
        if (dead || mine) {
            *registration.alive = false;
            list.removeAt(i);
        }
    }
    if (list.isEmpty())
        m_messages.erase(entry);
}

void ZLVOrvexMessageCenter::orvexPostNotification(const QString &name, const std::optional<ZlvJson> &body) {
    ZlvJson message = ZlvJson::object();
    message["messageName"] = name.toStdString();
    message["body"] = body.has_value() ? *body : ZlvJson::object();
    invokeMessageForwarding(message);
}

int ZLVOrvexMessageCenter::registrationCount(const QString &name) const {
    const auto entry = m_messages.constFind(name);
    if (entry == m_messages.constEnd())
        return 0;
    int count = 0;
    // Entries of dead owners can stay in the list until a removal under their name, so the size of
    // the list would count too many.
    for (const Registration &registration : entry.value())
        count += registration.live() ? 1 : 0;
    return count;
}

ZlvEventChannel *ZLVOrvexMessageCenter::eventChannel() const {
    return m_eventChannel.get();
}

void ZLVOrvexMessageCenter::invokeMessageForwarding(const ZlvJson &message) {
    qDebug().noquote() << u"开始分发消息："_s + ZlvJsonText::compact(ZlvConsoleText::arguments(message));
    if (!message.is_object())
        return;
    const auto nameIt = message.find("messageName");
    if (nameIt == message.end() || !nameIt->is_string())
        return;
    const QString name = QString::fromStdString(nameIt->get<std::string>());
    const auto bodyIt = message.find("body");
    // A missing or null body becomes {}; any other value is passed on as it is, so a local post
    // may also deliver an array or a text.
    const ZlvJson body = bodyIt != message.end() && !bodyIt->is_null() ? *bodyIt : ZlvJson::object();

    const auto entry = m_messages.constFind(name);
    if (entry == m_messages.constEnd())
        return;
    qDebug().noquote() << name + u"存在，准备执行消息队列"_s;
    // A callback may remove names (its own too) or post again: run over a copy and skip whatever
    // was removed or lost its owner before its turn.
    const QList<Registration> registrations = entry.value();
    // Registrations that a callback adds under this name are not in the copy and wait for the next
    // post.
    for (const Registration &registration : registrations) {
        if (!registration.live())
            continue;
        registration.callback(body);
    }
}

void ZLVOrvexMessageCenter::listenToEventChannel() {
    ZlvBinaryMessenger *messenger = ZLVAppMessenger::messenger();
    // Without a messenger the centre serves in-process posts only.
    if (!messenger)
        return;
    m_eventChannel = std::make_unique<ZlvEventChannel>(messenger, QString::fromUtf8(zlvconfig::kAppChannel) +
                                                                      u"/eventMedalWear"_s);
    // The subscription dies with the centre, so the callbacks never outlive it.
    m_subscription = m_eventChannel->receiveBroadcastStream(
        [this](const ZlvCodecValue &event) {
            const ZlvJson message = ZlvCodecJson::toJson(event);
            // Stricter than a local post: {"messageName": "a"} without a body is refused here,
            // although invokeMessageForwarding would deliver it with {}.
            const bool wellFormed = message.is_object() && message.contains("messageName") &&
                                    message["messageName"].is_string() && message.contains("body") &&
                                    message["body"].is_object();
            if (!wellFormed) {
                qInfo().noquote() << u"忽略无法识别的原生消息："_s +
                                         ZlvJsonText::compact(ZlvConsoleText::arguments(message));
                return;
            }
            invokeMessageForwarding(message);
        },
        [](const ZlvStreamError &error) {
            // No native side (the desktop): the subscription has said so at debug level already.
            if (error.code == u"not_implemented"_s)
                return;
            qInfo().noquote() << u"原生消息通道出错："_s + error.code + u" "_s + error.message;
        });
}
