/*
 * Configures the area once, in its constructor; overlay() hides the native vertical bar and
 * parents its replacement here.
 */
#include "platform/ui/zlvscrollarea.h"

#include "platform/ui/zlvscrollbar.h"

ZlvScrollArea::ZlvScrollArea(QWidget *parent)
    : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_bar = ZlvScrollBar::overlay(this);
}

ZlvScrollArea::~ZlvScrollArea() = default;
