#include "network/core/zlvanswerreader.h"

#include <memory>

namespace {
std::function<void()> g_hook;
ZLVAnswerReader *g_answerReader = nullptr;
} // namespace

ZLVAnswerReader::ZLVAnswerReader() {
    // One worker: answers come back in the order they were given, as they did when read inline.
    m_pool.setMaxThreadCount(1);
    g_answerReader = this;
}

ZLVAnswerReader::~ZLVAnswerReader() {
    // What is dropped from here on is freed at once.
    g_answerReader = nullptr;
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
        if (answer->response)
            answer->response->freedOnWorker = true;
        // The worker keeps no share of it: the answer is only ever freed on this reader's thread.
        QMetaObject::invokeMethod(
            &m_receiver, [this, ticket, answer = std::move(answer)] { deliver(ticket, std::move(*answer)); },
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

void ZLVAnswerReader::dispose(ZlvJson &&value) {
    if (!g_answerReader)
        return;
    g_answerReader->m_pool.start(
        [value = std::make_shared<ZlvJson>(std::move(value)), hook = g_hook]() mutable {
            if (hook)
                hook();
            value.reset();
        },
        -1);
}

void ZLVAnswerReader::setHookForTesting(std::function<void()> hook) {
    g_hook = std::move(hook);
}
