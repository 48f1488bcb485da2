/*
 * Paints a slim rounded thumb and can stand in for a scroll area's own bar. overlay() hides the
 * native bar, which goes on holding the range and value, and ties a second bar to it in both
 * directions. An event filter on the viewport then keeps that second bar at the viewport's edge
 * and, when it is horizontal, hands it wheel turns that are mainly upright.
 */
#include "platform/ui/zlvscrollbar.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

ZlvScrollBar::ZlvScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent) {
    // Makes Qt repaint the bar when the pointer enters or leaves, which the darker thumb in
    // paintEvent() depends on.
    setAttribute(Qt::WA_Hover);
}

ZlvScrollBar::~ZlvScrollBar() = default;

QSize ZlvScrollBar::sizeHint() const {
    const QSize style = QScrollBar::sizeHint();
    return orientation() == Qt::Vertical ? QSize(kThickness, style.height())
                                         : QSize(style.width(), kThickness);
}

QRect ZlvScrollBar::thumbRect() const {
    // The style still decides where the thumb is, so drags and track clicks land where it is drawn.
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (maximum() <= minimum())
        return {};
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void ZlvScrollBar::paintEvent(QPaintEvent *) {
    const QRect thumb = thumbRect();
    if (thumb.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const bool active = isSliderDown() || underMouse();
    painter.setBrush(QColor(0, 0, 0, active ? 140 : 90));
    const QRectF shape = QRectF(thumb).adjusted(2, 2, -2, -2);
    // Half the shorter side gives the thumb fully round ends at any length.
    const qreal radius = qMin(shape.width(), shape.height()) / 2;
    painter.drawRoundedRect(shape, radius, radius);
}

ZlvScrollBar *ZlvScrollBar::overlay(QAbstractScrollArea *area, Qt::Orientation orientation, Place place) {
    QScrollBar *own = nullptr;
    if (orientation == Qt::Vertical) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        own = area->verticalScrollBar();
    } else {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        own = area->horizontalScrollBar();
    }
    auto *bar = new ZlvScrollBar(orientation, area);
    bar->m_place = place;
    // The range goes in before the value, because setValue() clamps to the range in force at that
    // moment.
    bar->setRange(own->minimum(), own->maximum());
    bar->setPageStep(own->pageStep());
    bar->setSingleStep(own->singleStep());
    bar->setValue(own->value());
    connect(own, &QScrollBar::rangeChanged, bar, [bar, own](int minimum, int maximum) {
        bar->setRange(minimum, maximum);
        // rangeChanged does not carry the page step, so it is read from the native bar; the
        // thumb's length depends on it.
        bar->setPageStep(own->pageStep());
        bar->setVisible(maximum > minimum);
    });
    connect(own, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
    // The two connections do not loop: valueChanged is emitted only when the value differs from
    // the one held.
    connect(bar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    // The viewport is laid out by the area after the area's own resize: its resize and move are
    // the moments its final place is known.
    area->viewport()->installEventFilter(bar);
    bar->placeOver(area);
    bar->setVisible(own->maximum() > own->minimum());
    bar->raise();
    return bar;
}

void ZlvScrollBar::placeOver(const QAbstractScrollArea *area) {
    const QRect viewport = area->viewport()->geometry();
    // QRect::right() is left + width - 1, hence the + 1 below. For a viewport at x = 0 and 300
    // wide, right() is 299: the bar starts at 300, beside the viewport, or at 300 - kThickness
    // when placed over it.
    const int inside = m_place == Place::over ? kThickness : 0;
    if (orientation() == Qt::Vertical)
        setGeometry(viewport.right() + 1 - inside, viewport.top(), kThickness, viewport.height());
    else
        setGeometry(viewport.left(), viewport.bottom() + 1 - inside, viewport.width(), kThickness);
}

bool ZlvScrollBar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        // The event is only observed here and falls through to the end, so the viewport still
        // handles its own resize or move.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(watched->parent()))
            placeOver(area);
    }
    // The area would give an upright turn of the wheel to its (idle) vertical bar.
    if (event->type() == QEvent::Wheel && orientation() == Qt::Horizontal) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // A delta of (0, 120) scrolls the row; a mainly sideways one such as (120, 0) is left to
        // the area.
        if (qAbs(wheel->angleDelta().y()) >= qAbs(wheel->angleDelta().x())) {
            QCoreApplication::sendEvent(this, event);
            // At its end the turn goes on to what lies around the row.
            return event->isAccepted();
        }
    }
    return QScrollBar::eventFilter(watched, event);
}
