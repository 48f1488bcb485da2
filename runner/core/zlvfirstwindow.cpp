/*
 * Computes a centred window geometry from the screen's available area and the frame's margins, and
 * applies it before the window shows. The margins may still be unknown then, so an event filter
 * stays on the platform window, checks them at the first exposure, refits if needed and removes
 * itself.
 */
#include "runner/core/zlvfirstwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QRect availableArea(const QWidget &window) {
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(), ZlvFirstWindow::kPreferredSize);
}

QMargins frameOf(const QWidget &window) {
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void fit(QWidget &window) {
    const QMargins frame = frameOf(window);
    const QRect geometry = ZlvFirstWindow::geometryFor(availableArea(window), frame);
    window.resize(geometry.size());
    // A window's position is its frame's.
    window.move(geometry.topLeft() - QPoint(frame.left(), frame.top()));
}

// Once the window shows with a frame it did not have before, it is fitted again, one time.
class FrameWatcher final : public QObject {
public:
    // The platform window is the parent, so the watcher goes when that window does; the QPointer
    // covers a widget destroyed earlier.
    FrameWatcher(QWidget &window, QMargins frame)
        : QObject(window.windowHandle())
        , m_window(&window)
        , m_frame(frame) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && m_window && m_window->windowHandle() == watched &&
            m_window->windowHandle()->isExposed()) {
            // A refit needs margins that changed since placement, a window neither maximized nor
            // full screen, and a frame that sticks out of the available area. A window that still
            // fits stays where it is.
            if (frameOf(*m_window) != m_frame && !m_window->isMaximized() && !m_window->isFullScreen() &&
                !availableArea(*m_window).contains(m_window->frameGeometry()))
                fit(*m_window);
            // Deletion is deferred because this object's own method is still running.
            deleteLater();
            watched->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
    QMargins m_frame;
};

} // namespace

QRect ZlvFirstWindow::geometryFor(const QRect &available, const QMargins &frame) {
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    // For an area of 1366x768 at 0,0 and margins of 8 left, 8 right, 31 top and 8 bottom, the room
    // is 1350x729, the size 1280x729, the outer size 1296x768 and the corner 35,0, so the result
    // starts at 43,31. The lower bound keeps the size positive when the margins use up the area.
    const QSize size = kPreferredSize.boundedTo(room).expandedTo(QSize(1, 1));
    const QSize outer(size.width() + frame.left() + frame.right(),
                      size.height() + frame.top() + frame.bottom());
    const QPoint corner = available.topLeft() + QPoint((available.width() - outer.width()) / 2,
                                                       (available.height() - outer.height()) / 2);
    return {corner + QPoint(frame.left(), frame.top()), size};
}

void ZlvFirstWindow::place(QWidget &window) {
    // The platform window exists from here on, so the frame it knows of counts.
    window.winId();
    fit(window);
    if (QWindow *handle = window.windowHandle())
        handle->installEventFilter(new FrameWatcher(window, frameOf(window)));
}
