#include "sections/core/uisection/zlvsectiontaparea.h"

ZlvSectionTapArea::ZlvSectionTapArea(QWidget *parent)
    : QWidget(parent) {}

ZlvSectionTapArea::~ZlvSectionTapArea() = default;

void ZlvSectionTapArea::mousePressEvent(QMouseEvent *event) {
    m_tap.press(event);
}

void ZlvSectionTapArea::mouseReleaseEvent(QMouseEvent *event) {
    const bool tapped = m_tap.release(event, rect());
    // The action may rebuild or delete this area's parent: run it last.
    if (tapped && m_onTap)
        m_onTap();
}
