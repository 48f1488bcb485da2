/*
 * Paints a horizontal track with a thumb and turns left-button presses and drags into values on a
 * scale from 0 to the maximum. setRange and setValue clamp and store the number, and paintEvent
 * derives the filled width from it. The mouse handlers go through moveTo, which reports the value
 * under the pointer without storing it, so the thumb moves only once the owner calls setValue.
 */
#include "video/pages/desktop/zlvvideoprogressslider.h"

#include "video/pages/desktop/customtrackshape.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kThumbRadius = 6;

double clampedTo(double value, double maximum) {
    // NaN and infinity become 0 here, because std::clamp would let a NaN through into the painting
    // arithmetic.
    if (!std::isfinite(value))
        return 0.0;
    return std::clamp(value, 0.0, std::max(maximum, 0.0));
}
} // namespace

ZLVVideoProgressSlider::ZLVVideoProgressSlider(QWidget *parent)
    : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void ZLVVideoProgressSlider::setRange(double maximum) {
    m_maximum = std::isfinite(maximum) ? std::max(maximum, 0.0) : 0.0;
    // A smaller maximum pulls the value down with it: 90000 becomes 60000 when the maximum drops
    // to 60000.
    m_value = clampedTo(m_value, m_maximum);
    update();
}

void ZLVVideoProgressSlider::setValue(double value) {
    value = clampedTo(value, m_maximum);
    if (value == m_value)
        return;
    m_value = value;
    update();
}

double ZLVVideoProgressSlider::valueAt(int x) const {
    if (width() <= 0 || m_maximum <= 0)
        return 0.0;
    // At a width of 400 and a maximum of 120000, x = 100 gives 30000. A drag can leave the widget,
    // so x = -20 gives 0 and x = 450 gives 120000.
    return clampedTo(double(x) / width() * m_maximum, m_maximum);
}

void ZLVVideoProgressSlider::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect track = CustomTrackShape::getPreferredRect(rect(), kTrackHeight);
    const qreal radius = kTrackHeight / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 80));
    painter.drawRoundedRect(track, radius, radius);
    const double share = m_maximum > 0 ? m_value / m_maximum : 0.0;
    const int done = int(std::lround(track.width() * share));
    if (done > 0) {
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRect(track.left(), track.top(), done, track.height()), radius, radius);
    }
    // The thumb's centre stays one radius away from both edges so that the circle is not cut off.
    // The inner std::max keeps the upper bound from falling below the lower one in a widget
    // narrower than 12 pixels, which std::clamp does not allow.
    const int x =
        std::clamp(track.left() + done, kThumbRadius, std::max(kThumbRadius, width() - kThumbRadius));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(x, track.center().y()), kThumbRadius, kThumbRadius);
}

void ZLVVideoProgressSlider::moveTo(int x) {
    const double target = valueAt(x);
    Q_EMIT moved(target);
}

void ZLVVideoProgressSlider::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    moveTo(event->position().toPoint().x());
}

void ZLVVideoProgressSlider::mouseMoveEvent(QMouseEvent *event) {
    if (m_dragging)
        moveTo(event->position().toPoint().x());
}

void ZLVVideoProgressSlider::mouseReleaseEvent(QMouseEvent *event) {
    // Releasing another button during a drag leaves the drag running.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
