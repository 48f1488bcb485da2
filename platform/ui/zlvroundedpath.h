#pragma once

#include <QPainterPath>
#include <QRectF>

// The outline of a box with rounded corners, as the program's boxes paint it, so that widgets
// painting many such shapes at once (cards, dots) paint the same pixels as a box would.
class ZlvRoundedPath final {
public:
    // `box` with each corner rounded by its own radius, clockwise from the top left (each at most
    // half the shorter side).
    [[nodiscard]] static QPainterPath of(const QRectF &box, const qreal (&radii)[4]);
};
