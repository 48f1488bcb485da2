/*
 * Paints the icons as vectors on a grid of 24 by 24 units. draw sets up the pixmap and hands the
 * painting function the size of one unit, so a size of 48 gives a unit of 2.0 and strokes scale
 * along with shapes.
 */
#include "app/pages/art/ui/zlvarticons.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {
QPixmap draw(int size, const std::function<void(QPainter &, qreal)> &paint) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, size / 24.0);
    return pixmap;
}
} // namespace

QPixmap ZLVArtIcons::location(const QColor &color, int size) {
    return draw(size, [&color](QPainter &painter, qreal unit) {
        QPainterPath pin;
        pin.moveTo(12 * unit, 22 * unit);
        pin.cubicTo(5 * unit, 14 * unit, 4 * unit, 11 * unit, 4 * unit, 9 * unit);
        // Starts at the left (180 degrees) and sweeps clockwise over the top, joining (4, 9) to
        // (20, 9), where the second curve takes over.
        pin.arcTo(QRectF(4 * unit, 1 * unit, 16 * unit, 16 * unit), 180, -180);
        pin.cubicTo(20 * unit, 11 * unit, 19 * unit, 14 * unit, 12 * unit, 22 * unit);
        pin.addEllipse(QPointF(12 * unit, 9 * unit), 3 * unit, 3 * unit);
        // Points inside the small circle are enclosed twice, an even count, so it stays open as
        // the pin's hole.
        pin.setFillRule(Qt::OddEvenFill);
        painter.fillPath(pin, color);
    });
}

QPixmap ZLVArtIcons::search(const QColor &color, int size) {
    return draw(size, [&color](QPainter &painter, qreal unit) {
        painter.setPen(QPen(color, 2.2 * unit, Qt::SolidLine, Qt::RoundCap));
        // On the diagonal the circle ends near 14.6, so the handle starting at 15 touches its
        // stroke.
        painter.drawEllipse(QPointF(10 * unit, 10 * unit), 6.5 * unit, 6.5 * unit);
        painter.drawLine(QPointF(15 * unit, 15 * unit), QPointF(21 * unit, 21 * unit));
    });
}

QPixmap ZLVArtIcons::back(const QColor &color, int size) {
    return draw(size, [&color](QPainter &painter, qreal unit) {
        painter.setPen(QPen(color, 2.2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(4 * unit, 12 * unit), QPointF(20 * unit, 12 * unit));
        const QPointF head[] = {{11 * unit, 5 * unit}, {4 * unit, 12 * unit}, {11 * unit, 19 * unit}};
        painter.drawPolyline(head, 3);
    });
}
