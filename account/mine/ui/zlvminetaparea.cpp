#include "account/mine/ui/zlvminetaparea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

ZLVMineTapArea::ZLVMineTapArea(QWidget *parent)
    : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void ZLVMineTapArea::mousePressEvent(QMouseEvent *event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ZLVMineTapArea::mouseReleaseEvent(QMouseEvent *event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

// Lets a style sheet give the area a background.
void ZLVMineTapArea::paintEvent(QPaintEvent *) {
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
