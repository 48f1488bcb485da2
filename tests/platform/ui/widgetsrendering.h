#pragma once

#include <QImage>
#include <QWidget>

// The widget as it paints itself on a transparent canvas, without a window background, so that
// tests can tell what it drew from what it left clear.
inline QImage zlvRendered(QWidget &widget) {
    QImage canvas(widget.size(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    widget.render(&canvas, {}, {}, QWidget::DrawChildren);
    return canvas;
}
