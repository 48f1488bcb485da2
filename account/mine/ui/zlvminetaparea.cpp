#include "account/mine/ui/zlvminetaparea.h"

#include <QPainter>
#include <QStyleOption>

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

// Lets a style sheet give the area a background.
void ZLVMineTapArea::paintEvent(QPaintEvent *) {
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
