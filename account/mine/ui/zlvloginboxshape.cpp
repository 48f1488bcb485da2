/*
 * Paints a widget black where it lies within the rounded outline of the enclosing box. paintBlack
 * installs a filter, owned by the widget, that runs paintNow at each of its paint events; a widget
 * with its own paintEvent can call paintNow directly.
 */
#include "account/mine/ui/zlvloginboxshape.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

void ZLVLoginBoxShape::paintBlack(QWidget *widget) {
    widget->setAutoFillBackground(false);
    widget->installEventFilter(new ZLVLoginBoxShape(widget));
}

void ZLVLoginBoxShape::paintNow(QWidget *widget) {
    const QWidget *box = widget;
    while (box && box->objectName() != QLatin1String(kBoxName))
        box = box->parentWidget();
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    if (!box) {
        painter.drawRect(widget->rect());
        return;
    }
    // Moves the outline into the widget's coordinates: a page 56 below the box's top draws it from
    // y = -56, and clipping to the widget leaves just the corners it reaches.
    const QPointF origin = widget->mapTo(box, QPoint(0, 0));
    QPainterPath outline;
    outline.addRoundedRect(QRectF(box->rect()).translated(-origin), kCornerRadius, kCornerRadius);
    painter.drawPath(outline);
}

bool ZLVLoginBoxShape::eventFilter(QObject *watched, QEvent *event) {
    // The page's own painting follows on top of this background.
    if (event->type() == QEvent::Paint && watched == parent())
        paintNow(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}
