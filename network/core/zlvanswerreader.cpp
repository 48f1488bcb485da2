#include "network/core/zlvanswerreader.h"

#include <memory>

namespace {
std::function<void()> g_hook;
} // namespace

ZLVAnswerReader::ZLVAnswerReader() {
    // One worker: answers come back in the order they were given, as they did when read inline.
    m_pool.setMaxThreadCount(1);
}

ZLVAnswerReader::~ZLVAnswerReader() {
    // Results posted meanwhile are dropped with the receiver's pending events.
    m_pool.waitForDone();
}

void ZLVAnswerReader::read(int status, const QByteArray &contentType, QByteArray body, Done done) {
    const std::uint64_t ticket = m_nextTicket++;
    m_waiting.emplace(ticket, std::move(done));
    m_pool.start([this, ticket, status, contentType, body = std::move(body), hook = g_hook]() mutable {
        if (hook)
            hook();
        auto answer = std::make_shared<ZLVAnswer>(ZLVAnswer::read(status, contentType, body));
        body = QByteArray();
        QMetaObject::invokeMethod(
            &m_receiver, [this, ticket, answer] { deliver(ticket, std::move(*answer)); },
            Qt::QueuedConnection);
    });
}

void ZLVAnswerReader::deliver(std::uint64_t ticket, ZLVAnswer &&answer) {
    const auto it = m_waiting.find(ticket);
    if (it == m_waiting.end())
        return;
    Done done = std::move(it->second);
    m_waiting.erase(it);
    done(std::move(answer));
}

void ZLVAnswerReader::setHookForTesting(std::function<void()> hook) {
    g_hook = std::move(hook);
}
