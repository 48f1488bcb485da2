#pragma once

#include "network/core/zlvanswer.h"

#include <QByteArray>
#include <QObject>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <unordered_map>

// Reads answers (ZLVAnswer::read) on a worker thread of its own, so that a body of tens of megabytes
// never holds the thread that owns the reader, and hands each one back on that thread with a queued
// call, in the order they were given. Callbacks live and die on the owning thread only: the worker
// sees nothing but the bytes. Destroying the reader waits for the answer being read and drops every
// result not yet handed back.
class ZLVAnswerReader final {
public:
    using Done = std::function<void(ZLVAnswer)>;

    ZLVAnswerReader();
    ~ZLVAnswerReader();
    ZLVAnswerReader(const ZLVAnswerReader &) = delete;
    ZLVAnswerReader &operator=(const ZLVAnswerReader &) = delete;

    void read(int status, const QByteArray &contentType, QByteArray body, Done done);

    // Test-only: runs on the worker thread before each answer given from now on is read.
    static void setHookForTesting(std::function<void()> hook);

private:
    void deliver(std::uint64_t ticket, ZLVAnswer &&answer);

    QObject m_receiver;
    std::unordered_map<std::uint64_t, Done> m_waiting;
    std::uint64_t m_nextTicket = 0;
    // Last member: destroyed (and waited for) first, while the receiver still stands.
    QThreadPool m_pool;
};
