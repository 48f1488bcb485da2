/*
 * Traces the box clockwise from the end of its top left corner, each edge running into a quarter
 * arc.
 */
#include "platform/ui/zlvroundedpath.h"

#include <algorithm>

QPainterPath ZlvRoundedPath::of(const QRectF &box, const qreal (&radii)[4]) {
    // Capping at half the shorter side keeps neighbouring corners from overlapping: in a 40 by 10
    // box a radius of 8 becomes 5.
    const qreal most = std::min(box.width(), box.height()) / 2;
    const qreal tl = std::clamp(radii[0], 0.0, most);
    const qreal tr = std::clamp(radii[1], 0.0, most);
    const qreal br = std::clamp(radii[2], 0.0, most);
    const qreal bl = std::clamp(radii[3], 0.0, most);
    QPainterPath path;
    path.moveTo(box.left() + tl, box.top());
    path.lineTo(box.right() - tr, box.top());
    // Qt counts arc angles counter-clockwise from three o'clock, so a sweep of -90 turns
    // clockwise.
    path.arcTo(QRectF(box.right() - 2 * tr, box.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(box.right(), box.bottom() - br);
    path.arcTo(QRectF(box.right() - 2 * br, box.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(box.left() + bl, box.bottom());
    path.arcTo(QRectF(box.left(), box.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(box.left(), box.top() + tl);
    path.arcTo(QRectF(box.left(), box.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}
