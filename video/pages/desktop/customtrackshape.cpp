/*
 * Centres a full-width track by the box's size alone: height 22 and track 4 give top 9.
 */
#include "video/pages/desktop/customtrackshape.h"

QRect CustomTrackShape::getPreferredRect(const QRect &box, int trackHeight, const QPoint &offset) {
    const int top = offset.y() + (box.height() - trackHeight) / 2;
    return QRect(offset.x(), top, box.width(), trackHeight);
}
