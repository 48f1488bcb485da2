/*
 * Paints a three-quarter ring on a rounded box and turns it with a looping animation, which the
 * show and hide events start and stop.
 */
#include "platform/ui/zlvoverlayspinner.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

ZlvOverlaySpinner::ZlvOverlaySpinner(QWidget *parent)
    : QWidget(parent)
    , m_turn(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_turn->setStartValue(0);
    // 360 degrees looks the same as 0, so the endless loop has no visible jump.
    m_turn->setEndValue(360);
    m_turn->setDuration(1000);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // paintEvent negates the angle, so the arc turns clockwise as it grows: 90 starts it at
        // -1440 sixteenths of a degree.
        m_angle = value.toInt();
        update();
    });
}

ZlvOverlaySpinner::~ZlvOverlaySpinner() = default;

QSize ZlvOverlaySpinner::sizeHint() const {
    return {80, 80};
}

void ZlvOverlaySpinner::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 5, 5);
    painter.fillPath(box, QColor(0, 0, 0, 0xE6));
    const int side = 40;
    // At the hinted size of 80 this leaves 20 on every side of the ring.
    const QRectF ring((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    QPen pen(Qt::white, 3.0);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Qt measures arcs in 1/16 of a degree, counter-clockwise.
    painter.drawArc(ring, -m_angle * 16, 270 * 16);
}

void ZlvOverlaySpinner::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_turn->start();
}

void ZlvOverlaySpinner::hideEvent(QHideEvent *event) {
    // Without this the endless animation would keep ticking while nothing is seen.
    m_turn->stop();
    QWidget::hideEvent(event);
}
