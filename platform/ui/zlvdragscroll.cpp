#include "platform/ui/zlvdragscroll.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

ZlvDragScroll *ZlvDragScroll::install(QAbstractScrollArea *area, Qt::Orientation axis) {
    return new ZlvDragScroll(area, axis);
}

ZlvDragScroll::ZlvDragScroll(QAbstractScrollArea *area, Qt::Orientation axis)
    : QObject(area)
    , m_area(area)
    , m_axis(axis) {
    watch(area->viewport());
}

void ZlvDragScroll::watch(QWidget *widget) {
    // A filter installed again is only moved to the front: no widget sees it twice.
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

int ZlvDragScroll::along(QPoint point) const {
    return m_axis == Qt::Horizontal ? point.x() : point.y();
}

QScrollBar *ZlvDragScroll::bar() const {
    return m_axis == Qt::Horizontal ? m_area->horizontalScrollBar() : m_area->verticalScrollBar();
}

bool ZlvDragScroll::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
            watch(static_cast<QWidget *>(child));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press the widget under the pointer leaves travels on to its parents: the first widget
        // that sees it is the one the window sends the moves and the release to.
        if (mouse->button() != Qt::LeftButton || (m_tracking && mouse->timestamp() == m_pressTime))
            break;
        reset();
        m_tracking = true;
        m_pressTime = mouse->timestamp();
        m_pressed = static_cast<QWidget *>(watched);
        m_pressAt = mouse->globalPosition().toPoint();
        m_startValue = bar()->value();
        break;
    }
    case QEvent::MouseMove: {
        if (!m_tracking || m_cancelling)
            break;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton)) {
            reset();
            break;
        }
        const int moved = along(mouse->globalPosition().toPoint() - m_pressAt);
        if (!m_dragging) {
            if (qAbs(moved) < QApplication::startDragDistance())
                break;
            m_dragging = true;
            cancelPress();
            QApplication::setOverrideCursor(Qt::ClosedHandCursor);
        }
        // The content stays under the pointer.
        bar()->setValue(m_startValue - moved);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_cancelling) {
            // The release that took the press back goes no further than the list.
            return watched == m_area->viewport();
        }
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_tracking || mouse->button() != Qt::LeftButton)
            break;
        const bool dragged = m_dragging;
        reset();
        return dragged;
    }
    case QEvent::Wheel:
        if (watched == m_area->viewport() && m_axis == Qt::Horizontal)
            return turnSideways(static_cast<QWheelEvent *>(event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool ZlvDragScroll::turnSideways(QWheelEvent *wheel) {
    const QPoint angle = wheel->angleDelta();
    // A tilt of the wheel or a sideways swipe is the area's own.
    if (qAbs(angle.y()) <= qAbs(angle.x()))
        return false;
    QScrollBar *sideways = m_area->horizontalScrollBar();
    const int before = sideways->value();
    // A horizontal scroll bar turns an upright wheel into its own direction.
    QCoreApplication::sendEvent(sideways, wheel);
    if (sideways->value() != before) {
        wheel->accept();
        return true;
    }
    // At its end the turn goes on to the area and from there to what lies around it.
    wheel->ignore();
    return false;
}

void ZlvDragScroll::cancelPress() {
    QWidget *pressed = m_pressed;
    if (!pressed)
        return;
    // Released far outside itself, a tap widget ends its press without a tap and a button pops up
    // unclicked.
    const QPointF outside(-1e6, -1e6);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, pressed->mapToGlobal(outside), Qt::LeftButton,
                        Qt::NoButton, QApplication::keyboardModifiers());
    m_cancelling = true;
    QCoreApplication::sendEvent(pressed, &release);
    m_cancelling = false;
}

void ZlvDragScroll::reset() {
    if (m_dragging)
        QApplication::restoreOverrideCursor();
    m_tracking = false;
    m_dragging = false;
    m_pressed = nullptr;
}
