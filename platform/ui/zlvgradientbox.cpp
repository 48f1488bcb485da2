/*
 * Fills the widget's rectangle with a linear gradient. The setters only store a value and ask for
 * a repaint; paintEvent() builds the gradient from the size of the moment, so a resize leaves
 * nothing stale.
 */
#include "platform/ui/zlvgradientbox.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

ZlvGradientBox::ZlvGradientBox(QWidget *parent)
    : QWidget(parent) {}

ZlvGradientBox::ZlvGradientBox(const QColor &start, const QColor &end, qreal cornerRadius, QWidget *parent)
    : QWidget(parent)
    , m_radius(qMax<qreal>(0, cornerRadius)) {
    setColors(start, end);
}

ZlvGradientBox::~ZlvGradientBox() = default;

void ZlvGradientBox::setColors(const QColor &start, const QColor &end) {
    setStops({{0.0, start}, {1.0, end}});
}

void ZlvGradientBox::setStops(const QGradientStops &stops) {
    m_stops = stops;
    update();
}

void ZlvGradientBox::setDirection(Direction direction) {
    m_direction = direction;
    update();
}

void ZlvGradientBox::setCornerRadius(qreal radius) {
    m_radius = qMax<qreal>(0, radius);
    update();
}

void ZlvGradientBox::paintEvent(QPaintEvent *) {
    // A box made without colours paints nothing of its own until stops are set.
    if (m_stops.isEmpty())
        return;
    const QRectF box = rect();
    QPointF end = box.topRight();
    if (m_direction == Direction::topToBottom)
        end = box.bottomLeft();
    else if (m_direction == Direction::topLeftToBottomRight)
        end = box.bottomRight();
    QLinearGradient gradient(box.topLeft(), end);
    gradient.setStops(m_stops);
    gradient.setSpread(QGradient::PadSpread);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    // Capped at half the shorter side: a 100 by 20 box with a radius of 30 is drawn with 10, which
    // gives half-round ends.
    const qreal radius = qMin(m_radius, qMin(box.width(), box.height()) / 2);
    if (radius > 0)
        painter.drawRoundedRect(box, radius, radius);
    else
        painter.drawRect(box);
}
