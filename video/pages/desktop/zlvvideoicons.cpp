/*
 * Draws each player symbol with QPainter into a transparent square pixmap, from coordinates on a
 * fixed grid that the painter scales to the requested size.
 */
#include "video/pages/desktop/zlvvideoicons.h"

#include <QPainter>
#include <QPainterPath>

QPixmap ZLVVideoIcons::pixmap(Kind kind, int size, const QColor &color) {
    QPixmap out(size, size);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 24-unit grid.
    painter.scale(size / 24.0, size / 24.0);
    // The pen is scaled with the grid: at size 48 the factor is 2 and the stroke becomes 4.4
    // pixels wide.
    QPen pen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (kind) {
    case Kind::back: {
        painter.setPen(pen);
        painter.drawLine(QPointF(20, 12), QPointF(4.5, 12));
        painter.drawPolyline(QPolygonF({QPointF(11, 5), QPointF(4, 12), QPointF(11, 19)}));
        break;
    }
    case Kind::play:
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(QPolygonF({QPointF(8, 5), QPointF(19, 12), QPointF(8, 19)}));
        break;
    case Kind::pause:
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRect(QRectF(6, 5, 4, 14));
        painter.drawRect(QRectF(14, 5, 4, 14));
        break;
    case Kind::playCircle: {
        QPainterPath path;
        path.addEllipse(QRectF(2, 2, 20, 20));
        QPainterPath triangle;
        triangle.addPolygon(QPolygonF({QPointF(10, 7.5), QPointF(16, 12), QPointF(10, 16.5)}));
        triangle.closeSubpath();
        // Subtracting the triangle leaves a real hole in the disc, so what lies behind the pixmap
        // shows through it.
        painter.fillPath(path.subtracted(triangle), color);
        break;
    }
    case Kind::volume:
    case Kind::volumeOff: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(QPolygonF(
            {QPointF(3, 9), QPointF(7, 9), QPointF(12, 4), QPointF(12, 20), QPointF(7, 15), QPointF(3, 15)}));
        // The body is filled without an outline; the arcs and lines that follow need the pen back.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        if (kind == Kind::volume) {
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: a
            // start of -960 and a span of 1920 run from -60 to +60 degrees, the side facing away
            // from the speaker body.
            painter.drawArc(QRectF(9, 7, 7, 10), -60 * 16, 120 * 16);
            painter.drawArc(QRectF(8, 4, 12, 16), -60 * 16, 120 * 16);
        } else {
            painter.drawLine(QPointF(15, 9), QPointF(21, 15));
            painter.drawLine(QPointF(21, 9), QPointF(15, 15));
            painter.drawLine(QPointF(3, 3), QPointF(21, 21));
        }
        break;
    }
    case Kind::fullscreen:
        painter.setPen(pen);
        painter.drawPolyline(QPolygonF({QPointF(4, 9), QPointF(4, 4), QPointF(9, 4)}));
        painter.drawPolyline(QPolygonF({QPointF(15, 4), QPointF(20, 4), QPointF(20, 9)}));
        painter.drawPolyline(QPolygonF({QPointF(20, 15), QPointF(20, 20), QPointF(15, 20)}));
        painter.drawPolyline(QPolygonF({QPointF(9, 20), QPointF(4, 20), QPointF(4, 15)}));
        break;
    }
    return out;
}
