/*
 * Draws the player's symbols with plain QPainter strokes and fills. The shapes are given in units
 * of a 24 × 24 grid, which at() maps to a point and unit() to a length in the target box, so one
 * set of numbers serves every size. paintPavrikIcon() sets up a shared pen and then picks the
 * shape; play and pause both go through paintPlayPause(), as the two ends of its morph. Both paint
 * functions save and restore the painter, so the caller's pen and hints are kept.
 */
#include "video/pages/widget/player/pavrikicon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

QString pavrikIconName(PavrikIcon icon) {
    // Indexed by the enum's integer value: the order here must match PavrikIcon, and a new
    // enumerator needs its name at the same place, or the lookup gives a wrong name or reads past
    // the end.
    static const char *const names[] = {
        "play_arrow", "pause",    "replay", "volume_up", "volume_off", "fullscreen", "fullscreen_exit",
        "arrow_back", "settings", "speed",  "close",     "check",      "error"};
    return u"Icons."_s + QString::fromLatin1(names[int(icon)]);
}

namespace {

// The shapes are drawn on a 24 × 24 grid scaled into the box.
QPointF at(const QRectF &box, double x, double y) {
    // The shorter side sets the scale and the grid is centred in the box: in a box of 48 × 24 at
    // the origin, s is 1 and the grid starts at (12, 0).
    const double s = std::min(box.width(), box.height()) / 24.0;
    const QPointF origin = box.center() - QPointF(12 * s, 12 * s);
    return origin + QPointF(x * s, y * s);
}

double unit(const QRectF &box) {
    return std::min(box.width(), box.height()) / 24.0;
}

// Four L shapes at the corners: pointing outwards (enter full screen) or inwards (leave it).
void corners(QPainter &p, const QRectF &b, bool inward) {
    for (const auto &[cx, cy] : {std::pair{4.0, 4.0}, {20.0, 4.0}, {4.0, 20.0}, {20.0, 20.0}}) {
        // dx and dy point from this corner towards the middle of the grid.
        const double dx = cx < 12 ? 1 : -1;
        const double dy = cy < 12 ? 1 : -1;
        // The bend of the L. Outwards it lies on the corner itself; inwards it moves 5 units to
        // the middle, so 4 becomes 9 and 20 becomes 15.
        const double kx = inward ? cx + 5 * dx : cx;
        const double ky = inward ? cy + 5 * dy : cy;
        QPainterPath path;
        // For the corner (4, 4), outwards runs (4, 9), (4, 4), (9, 4), and inwards runs (4, 9),
        // (9, 9), (9, 4).
        path.moveTo(at(b, inward ? cx : kx, inward ? ky : ky + 5 * dy));
        path.lineTo(at(b, kx, ky));
        path.lineTo(at(b, inward ? kx : kx + 5 * dx, inward ? cy : ky));
        p.drawPath(path);
    }
}

// Takes its fill from the painter's pen, so the pen must have the icon colour before the call.
void speaker(QPainter &p, const QRectF &b) {
    QPainterPath path;
    path.moveTo(at(b, 3, 9));
    path.lineTo(at(b, 7, 9));
    path.lineTo(at(b, 12, 4));
    path.lineTo(at(b, 12, 20));
    path.lineTo(at(b, 7, 15));
    path.lineTo(at(b, 3, 15));
    path.closeSubpath();
    p.fillPath(path, p.pen().color());
}

} // namespace

void paintPlayPause(QPainter &p, double t, const QRectF &b, const QColor &color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Two halves that morph from the triangle's halves into the two bars.
    auto lerp = [t](double a, double z) { return a + (z - a) * t; };
    // At t = 0 the halves share the edge x = 13.5 from y = 8.5 to 15.5, which together make one
    // triangle. At t = 1 they are bars from x = 6 to 10 and from 14 to 18.
    QPainterPath left;
    left.moveTo(at(b, lerp(8, 6), lerp(5, 5)));
    left.lineTo(at(b, lerp(13.5, 10), lerp(8.5, 5)));
    left.lineTo(at(b, lerp(13.5, 10), lerp(15.5, 19)));
    left.lineTo(at(b, lerp(8, 6), lerp(19, 19)));
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(at(b, lerp(13.5, 14), lerp(8.5, 5)));
    // At t = 0 this point and the next both lie on (19, 12), the triangle's tip; they part as t
    // grows.
    right.lineTo(at(b, lerp(19, 18), lerp(12, 5)));
    right.lineTo(at(b, lerp(19, 18), lerp(12, 19)));
    right.lineTo(at(b, lerp(13.5, 14), lerp(15.5, 19)));
    right.closeSubpath();
    p.fillPath(left, color);
    p.fillPath(right, color);
    p.restore();
}

void paintPavrikIcon(QPainter &p, PavrikIcon icon, const QRectF &b, const QColor &color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke is 2 grid units wide, so it grows with the box.
    QPen pen(color, 2 * unit(b), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case PavrikIcon::play:
        paintPlayPause(p, 0, b, color);
        break;
    case PavrikIcon::pause:
        paintPlayPause(p, 1, b, color);
        break;
    case PavrikIcon::replay: {
        const double u = unit(b);
        const QRectF ring(at(b, 5, 6), QSizeF(14 * u, 14 * u));
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. This one
        // starts at the top and runs 300° clockwise, which leaves a gap of 60° at the upper left,
        // next to the arrow head.
        p.drawArc(ring, 90 * 16, -300 * 16);
        QPainterPath head;
        head.moveTo(at(b, 12, 2));
        head.lineTo(at(b, 16, 6));
        head.lineTo(at(b, 12, 10));
        head.closeSubpath();
        p.fillPath(head, color);
        break;
    }
    case PavrikIcon::volumeUp: {
        speaker(p, b);
        const double u = unit(b);
        // Both waves span 60° below to 60° above the horizontal, reaching x = 16 here and x = 20
        // in the next.
        p.drawArc(QRectF(at(b, 8, 8), QSizeF(8 * u, 8 * u)), -60 * 16, 120 * 16);
        p.drawArc(QRectF(at(b, 6, 4), QSizeF(14 * u, 16 * u)), -60 * 16, 120 * 16);
        break;
    }
    case PavrikIcon::volumeOff:
        speaker(p, b);
        p.drawLine(at(b, 15, 9), at(b, 21, 15));
        p.drawLine(at(b, 21, 9), at(b, 15, 15));
        break;
    case PavrikIcon::fullscreen:
        corners(p, b, false);
        break;
    case PavrikIcon::fullscreenExit:
        corners(p, b, true);
        break;
    case PavrikIcon::arrowBack:
        p.drawLine(at(b, 5, 12), at(b, 20, 12));
        p.drawLine(at(b, 5, 12), at(b, 11, 6));
        p.drawLine(at(b, 5, 12), at(b, 11, 18));
        break;
    case PavrikIcon::settings: {
        const double u = unit(b);
        for (int i = 0; i < 8; ++i) {
            // Eight teeth, 45° apart, from radius 5, where the ring below is drawn, out to radius
            // 9.
            const double a = i * M_PI / 4;
            p.drawLine(at(b, 12 + 5 * std::cos(a), 12 + 5 * std::sin(a)),
                       at(b, 12 + 9 * std::cos(a), 12 + 9 * std::sin(a)));
        }
        p.drawEllipse(QRectF(at(b, 7, 7), QSizeF(10 * u, 10 * u)));
        break;
    }
    case PavrikIcon::speed: {
        const double u = unit(b);
        // The upper half of a circle around (12, 14), the point from which the needle starts.
        p.drawArc(QRectF(at(b, 3, 5), QSizeF(18 * u, 18 * u)), 0, 180 * 16);
        p.drawLine(at(b, 12, 14), at(b, 17, 8));
        break;
    }
    case PavrikIcon::close:
        p.drawLine(at(b, 6, 6), at(b, 18, 18));
        p.drawLine(at(b, 18, 6), at(b, 6, 18));
        break;
    case PavrikIcon::check:
        p.drawLine(at(b, 4, 12), at(b, 9, 17));
        p.drawLine(at(b, 9, 17), at(b, 20, 6));
        break;
    case PavrikIcon::error: {
        const double u = unit(b);
        p.drawEllipse(QRectF(at(b, 3, 3), QSizeF(18 * u, 18 * u)));
        p.drawLine(at(b, 12, 7), at(b, 12, 13));
        // With the square cap, a point comes out as a square dot as wide as the pen.
        p.drawPoint(at(b, 12, 16.5));
        break;
    }
    }
    p.restore();
}
