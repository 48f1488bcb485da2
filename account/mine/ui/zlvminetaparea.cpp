/*
 * Passes presses and releases to one ZlvTap, which decides against the current rect() whether they
 * make a click.
 */
#include "account/mine/ui/zlvminetaparea.h"

ZLVMineTapArea::ZLVMineTapArea(QWidget *parent)
    : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void ZLVMineTapArea::mousePressEvent(QMouseEvent *event) {
    m_tap.press(event);
}

void ZLVMineTapArea::mouseReleaseEvent(QMouseEvent *event) {
    if (m_tap.release(event, rect()))
        Q_EMIT clicked();
}
