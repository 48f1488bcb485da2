/*
 * Answers size queries from the first source that has one and passes on the window's resizes as a
 * signal, seen through an event filter. The instance is made on first use and held in a slot that
 * can be emptied for tests.
 */
#include "platform/ui/zlvwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

namespace {
std::unique_ptr<ZlvWindow> &slot() {
    static std::unique_ptr<ZlvWindow> window;
    return window;
}
} // namespace

ZlvWindow &ZlvWindow::instance() {
    auto &window = slot();
    if (!window)
        window.reset(new ZlvWindow());
    return *window;
}

void ZlvWindow::resetForTesting() {
    auto &window = slot();
    if (window && window->m_window)
        window->m_window->removeEventFilter(window.get());
    window.reset();
}

QSize ZlvWindow::size() {
    return instance().currentSize();
}

QSize ZlvWindow::currentSize() const {
    if (m_override.isValid())
        return m_override;
    if (m_window)
        return m_window->size();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableSize();
    return {};
}

void ZlvWindow::setWindow(QWidget *window) {
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

void ZlvWindow::setSizeForTesting(const QSize &size) {
    const QSize before = currentSize();
    m_override = size;
    // Compares effective sizes, so setting or ending an override signals only when the answer
    // changes.
    if (currentSize() != before)
        Q_EMIT resized(currentSize());
}

bool ZlvWindow::eventFilter(QObject *watched, QEvent *event) {
    // While an override is valid, real resizes are not announced, as size() does not follow them.
    if (watched == m_window && event->type() == QEvent::Resize && !m_override.isValid())
        Q_EMIT resized(static_cast<QResizeEvent *>(event)->size());
    return QObject::eventFilter(watched, event);
}
