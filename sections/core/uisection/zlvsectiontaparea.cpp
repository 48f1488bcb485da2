#include "sections/core/uisection/zlvsectiontaparea.h"

#include <QMouseEvent>

ZlvSectionTapArea::ZlvSectionTapArea(QWidget *parent)
    : QWidget(parent) {}

ZlvSectionTapArea::~ZlvSectionTapArea() = default;

void ZlvSectionTapArea::mousePressEvent(QMouseEvent *event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ZlvSectionTapArea::mouseReleaseEvent(QMouseEvent *event) {
    const bool tapped =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // The action may rebuild or delete this area's parent: run it last.
    if (tapped && m_onTap)
        m_onTap();
}
