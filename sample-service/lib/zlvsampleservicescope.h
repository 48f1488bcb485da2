#pragma once

#include "sample-service/lib/zlvsampleservice.h"

#include <QString>

// Test helper: a sample service on a random loopback port that every service base points at for
// the scope's lifetime; the previous bases come back when it ends.
class ZlvSampleServiceScope final {
public:
    ZlvSampleServiceScope();
    ~ZlvSampleServiceScope();
    ZlvSampleServiceScope(const ZlvSampleServiceScope &) = delete;
    ZlvSampleServiceScope &operator=(const ZlvSampleServiceScope &) = delete;

    [[nodiscard]] bool isListening() const { return m_service.port() != 0; }
    [[nodiscard]] ZlvSampleService &service() { return m_service; }
    ZlvSampleService *operator->() { return &m_service; }
    [[nodiscard]] QString origin() const { return m_service.origin(); }

private:
    ZlvSampleService m_service;
    QString m_previousOrigin; // empty when the compiled-in hosts were in use
};
