/*
 * Starts a thread, and creates, uses and deletes the service there by blocking calls queued to an
 * anchor object that lives on it. Each call is finished before the caller goes on, so `m_service`
 * and `m_port` need no lock.
 */
#include "bench/zlvbenchservicethread.h"

#include "platform/core/zlvservicehosts.h"

#include <QMetaObject>

ZlvBenchServiceThread::ZlvBenchServiceThread() {
    m_thread.setObjectName(QStringLiteral("sample service"));
    m_anchor.moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        &m_anchor,
        [this] {
            // Created on the thread it will serve from, since a QObject belongs to the thread that
            // makes it.
            m_service = new ZlvSampleService;
            if (m_service->listen(0))
                m_port = m_service->port();
        },
        Qt::BlockingQueuedConnection);
    if (m_port)
        ZlvServiceHosts::setOriginOverrideForTesting(m_service->origin());
}

ZlvBenchServiceThread::~ZlvBenchServiceThread() {
    // The override goes first, so no new request is sent to a service being deleted.
    ZlvServiceHosts::setOriginOverrideForTesting(QString());
    QMetaObject::invokeMethod(
        &m_anchor,
        [this] {
            delete m_service;
            m_service = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void ZlvBenchServiceThread::run(const std::function<void(ZlvSampleService &)> &work) {
    if (!m_service)
        return;
    // Must not be called from the service's own thread: a blocking call queued to itself would
    // never return.
    QMetaObject::invokeMethod(
        &m_anchor, [this, &work] { work(*m_service); }, Qt::BlockingQueuedConnection);
}
