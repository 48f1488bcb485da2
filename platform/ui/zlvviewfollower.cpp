/*
 * Finds the view by walking up the target's parents, then listens to it through event filters and
 * the scroll bars' valueChanged signals, turning what it hears into viewMoved. The constructor
 * filters only the target, so there is no view until follow() runs, either called directly or on
 * the target's ParentChange. The followed objects are held in QPointers, as they may be destroyed
 * before the follower.
 */
#include "platform/ui/zlvviewfollower.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

ZlvViewFollower::ZlvViewFollower(QWidget *target)
    : QObject(target)
    , m_target(target) {
    m_target->installEventFilter(this);
}

ZlvViewFollower::~ZlvViewFollower() = default;

void ZlvViewFollower::follow() {
    QAbstractScrollArea *area = nullptr;
    for (QWidget *up = m_target->parentWidget(); up && !area; up = up->parentWidget())
        area = qobject_cast<QAbstractScrollArea *>(up);
    QWidget *view = area ? area->viewport() : m_target->window();
    // What lies above the target in the scrolled content may grow or shrink and move it in the view.
    auto *scrollArea = qobject_cast<QScrollArea *>(area);
    // Left null when the target is itself the scrolled widget, whose events the filter on the
    // target already brings.
    QWidget *scrolled = scrollArea && scrollArea->widget() != m_target ? scrollArea->widget() : nullptr;
    if (area == m_area && view == m_view && scrolled == m_scrolled)
        return;
    if (m_area) {
        disconnect(m_area->horizontalScrollBar(), nullptr, this, nullptr);
        disconnect(m_area->verticalScrollBar(), nullptr, this, nullptr);
    }
    // A target without a parent is its own window and so its own view; its filter must stay, or
    // later parent changes would go unseen.
    if (m_view && m_view != m_target)
        m_view->removeEventFilter(this);
    if (m_scrolled)
        m_scrolled->removeEventFilter(this);
    m_area = area;
    m_view = view;
    m_scrolled = scrolled;
    if (m_scrolled)
        m_scrolled->installEventFilter(this);
    if (m_area) {
        connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ZlvViewFollower::viewMoved);
        connect(m_area->verticalScrollBar(), &QScrollBar::valueChanged, this, &ZlvViewFollower::viewMoved);
    }
    if (m_view && m_view != m_target)
        m_view->installEventFilter(this);
}

QRect ZlvViewFollower::viewRect() const {
    if (!m_view)
        return {};
    // Scrolling a target at the top of the content down by 300 pixels gives a rectangle whose top
    // is 300.
    const QPoint origin = m_view == m_target ? QPoint() : m_target->mapFrom(m_view.data(), QPoint());
    return {origin, m_view->size()};
}

bool ZlvViewFollower::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (watched == m_target) {
        // Seen before the target handles them, with its new state already in place.
        if (type == QEvent::ParentChange)
            follow();
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::ParentChange)
            Q_EMIT viewMoved();
    } else if ((watched == m_view || watched == m_scrolled) &&
               (type == QEvent::Resize || type == QEvent::Show)) {
        Q_EMIT viewMoved();
    }
    return QObject::eventFilter(watched, event);
}
