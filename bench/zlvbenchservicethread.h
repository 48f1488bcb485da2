#pragma once

#include "sample-service/lib/zlvsampleservice.h"

#include <QObject>
#include <QThread>

#include <functional>

// The sample service on a thread of its own, every service base pointing at it while it lives.
// The real service is another machine: answering, painting pictures and encoding them on the
// client's event loop would count the service's work as the client's stalls.
class ZlvBenchServiceThread final {
public:
    ZlvBenchServiceThread();
    ~ZlvBenchServiceThread();
    ZlvBenchServiceThread(const ZlvBenchServiceThread &) = delete;
    ZlvBenchServiceThread &operator=(const ZlvBenchServiceThread &) = delete;

    [[nodiscard]] bool isListening() const { return m_port != 0; }
    // Runs `work` with the service on its own thread and waits for it.
    void run(const std::function<void(ZlvSampleService &)> &work);

private:
    // Lives on the service's thread: what is queued to it runs there. Declared first, so it goes
    // after the thread has stopped.
    QObject m_anchor;
    QThread m_thread;
    ZlvSampleService *m_service = nullptr;
    quint16 m_port = 0;
};
