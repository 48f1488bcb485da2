/*
 * Keeps one flag between press and release, so only a left release inside the area that follows a
 * left press counts as a tap; for widgets with their own click handling it installs a filter that
 * swallows double-click events.
 */
#include "platform/ui/zlvtap.h"

#include <QMouseEvent>
#include <QObject>
#include <QRect>
#include <QWidget>

namespace {

class DoubleClickEater final : public QObject {
public:
    explicit DoubleClickEater(QObject *parent)
        : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(watched, event);
        event->accept();
        return true;
    }
};

} // namespace

bool ZlvTap::press(QMouseEvent *event) {
    m_pressed = event->button() == Qt::LeftButton && !isSecondPress(event);
    event->accept();
    return m_pressed;
}

bool ZlvTap::release(QMouseEvent *event, const QRect &area) {
    const bool tapped =
        m_pressed && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    // Cleared whatever the outcome, so a later release needs a new press to count.
    m_pressed = false;
    event->accept();
    return tapped;
}

bool ZlvTap::isSecondPress(const QMouseEvent *event) {
    return event->type() == QEvent::MouseButtonDblClick;
}

// The filter is the widget's child, so it is destroyed with it.
void ZlvTap::takeDoubleClickAsOneTap(QWidget *widget) {
    if (widget)
        widget->installEventFilter(new DoubleClickEater(widget));
}
