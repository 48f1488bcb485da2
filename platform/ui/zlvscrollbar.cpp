#include "platform/ui/zlvscrollbar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

ZlvScrollBar::ZlvScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent) {
    setAttribute(Qt::WA_Hover);
}

ZlvScrollBar::~ZlvScrollBar() = default;

QSize ZlvScrollBar::sizeHint() const {
    const QSize style = QScrollBar::sizeHint();
    return orientation() == Qt::Vertical ? QSize(kThickness, style.height())
                                         : QSize(style.width(), kThickness);
}

QRect ZlvScrollBar::thumbRect() const {
    // The style still decides where the thumb is, so drags and track clicks land where it is drawn.
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (maximum() <= minimum())
        return {};
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void ZlvScrollBar::paintEvent(QPaintEvent *) {
    const QRect thumb = thumbRect();
    if (thumb.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const bool active = isSliderDown() || underMouse();
    painter.setBrush(QColor(0, 0, 0, active ? 140 : 90));
    const QRectF shape = QRectF(thumb).adjusted(2, 2, -2, -2);
    const qreal radius = qMin(shape.width(), shape.height()) / 2;
    painter.drawRoundedRect(shape, radius, radius);
}
