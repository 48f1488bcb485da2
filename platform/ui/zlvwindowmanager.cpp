/*
 * Watches one top-level window through an event filter and turns its events into ZlvWindowEvent
 * values sent by a single signal, to which listeners are connected. Callers waiting for the window
 * are queued until it is visible, then called from the event loop. Setting the window here also
 * hands it to ZlvWindow, so both follow the same one.
 */
#include "platform/ui/zlvwindowmanager.h"

#include "platform/ui/zlvwindow.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace {
std::unique_ptr<ZlvWindowManager> &managerSlot() {
    static std::unique_ptr<ZlvWindowManager> manager;
    return manager;
}
} // namespace

ZlvWindowManager &ZlvWindowManager::instance() {
    auto &manager = managerSlot();
    if (!manager)
        manager.reset(new ZlvWindowManager());
    return *manager;
}

void ZlvWindowManager::resetForTesting() {
    auto &manager = managerSlot();
    if (manager && manager->m_window)
        manager->m_window->removeEventFilter(manager.get());
    manager.reset();
}

void ZlvWindowManager::setWindow(QWidget *window) {
    if (m_window != window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window;
        if (window)
            window->installEventFilter(this);
    }
    ZlvWindow::instance().setWindow(window);
    // A window already on screen may send no further Show event, so the waiters are released here.
    if (isInitialized())
        releaseWaiters();
}

bool ZlvWindowManager::isInitialized() const {
    return m_window && m_window->isVisible();
}

void ZlvWindowManager::ensureInitialized(std::function<void()> done, QObject *context) {
    // Whether a context was given is stored apart, since the QPointer alone cannot tell a
    // destroyed context from none.
    m_waiters.push_back({QPointer<QObject>(context), context != nullptr, std::move(done)});
    if (isInitialized())
        releaseWaiters();
}

void ZlvWindowManager::releaseWaiters() {
    std::vector<Waiter> waiters;
    // Swapped out first, so each waiter is scheduled once and later ones start a new queue.
    waiters.swap(m_waiters);
    for (Waiter &waiter : waiters) {
        // Never inside the caller's own call: the wait always completes on the event loop.
        QTimer::singleShot(0, this, [waiter = std::move(waiter)] {
            // The context died while waiting, so the callback, which may use it, is dropped.
            if (waiter.hasContext && !waiter.context)
                return;
            if (waiter.done)
                waiter.done();
        });
    }
}

bool ZlvWindowManager::isMaximized() const {
    return m_window && m_window->isMaximized();
}

void ZlvWindowManager::maximize() {
    // Clears the minimised flag too, as a window with both flags would stay minimised.
    if (m_window)
        m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void ZlvWindowManager::unmaximize() {
    if (m_window)
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMaximized);
}

void ZlvWindowManager::addListener(QObject *context, std::function<void(ZlvWindowEvent)> listener) {
    // The connection belongs to the context and ends when it is destroyed.
    if (context && listener)
        connect(this, &ZlvWindowManager::windowEvent, context, std::move(listener));
}

void ZlvWindowManager::removeListener(QObject *context) {
    // Removes all listeners added with this context, not just one.
    if (context)
        disconnect(this, &ZlvWindowManager::windowEvent, context, nullptr);
}

// Compares flags one by one, as a window may hold several and one change can send several events.
// From maximised to maximised and minimised sends only minimize; from minimised alone to maximised
// sends restore, then maximize.
void ZlvWindowManager::stateChanged(Qt::WindowStates before, Qt::WindowStates now) {
    const auto gained = [&](Qt::WindowState s) { return !(before & s) && (now & s); };
    const auto lost = [&](Qt::WindowState s) { return (before & s) && !(now & s); };
    if (gained(Qt::WindowMinimized))
        Q_EMIT windowEvent(ZlvWindowEvent::minimize);
    if (lost(Qt::WindowMinimized))
        Q_EMIT windowEvent(ZlvWindowEvent::restore);
    if (gained(Qt::WindowMaximized))
        Q_EMIT windowEvent(ZlvWindowEvent::maximize);
    if (lost(Qt::WindowMaximized))
        Q_EMIT windowEvent(ZlvWindowEvent::unmaximize);
    if (gained(Qt::WindowFullScreen))
        Q_EMIT windowEvent(ZlvWindowEvent::enterFullScreen);
    if (lost(Qt::WindowFullScreen))
        Q_EMIT windowEvent(ZlvWindowEvent::leaveFullScreen);
}

bool ZlvWindowManager::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // The waiters' callbacks run on a later turn of the event loop, after this event has been
        // handled.
        releaseWaiters();
        break;
    case QEvent::WindowStateChange:
        stateChanged(static_cast<QWindowStateChangeEvent *>(event)->oldState(), m_window->windowState());
        break;
    case QEvent::Resize:
        Q_EMIT windowEvent(ZlvWindowEvent::resize);
        break;
    case QEvent::Move:
        Q_EMIT windowEvent(ZlvWindowEvent::move);
        break;
    case QEvent::WindowActivate:
        Q_EMIT windowEvent(ZlvWindowEvent::focus);
        break;
    case QEvent::WindowDeactivate:
        Q_EMIT windowEvent(ZlvWindowEvent::blur);
        break;
    case QEvent::Close:
        Q_EMIT windowEvent(ZlvWindowEvent::close);
        break;
    default:
        break;
    }
    // Observed events are passed on, so the window still handles them itself.
    return QObject::eventFilter(watched, event);
}
