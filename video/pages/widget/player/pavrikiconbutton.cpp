/*
 * Holds a symbol and its colour, and repaints through paintPavrikIcon() when a setter changes
 * them.
 */
#include "video/pages/widget/player/pavrikiconbutton.h"

#include <QPainter>

PavrikIconButton::PavrikIconButton(PavrikIcon icon, int iconSize, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_iconSize(iconSize) {
    setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void PavrikIconButton::setIcon(PavrikIcon icon) {
    if (icon == m_icon)
        return;
    m_icon = icon;
    update();
}

void PavrikIconButton::setColor(const QColor &color) {
    m_color = color;
    update();
}

QSize PavrikIconButton::sizeHint() const {
    return {m_iconSize, m_iconSize};
}

void PavrikIconButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRectF box(QPointF(0, 0), QSizeF(m_iconSize, m_iconSize));
    // In a button larger than its hint the symbol keeps its size and is just moved to the middle.
    paintPavrikIcon(painter, m_icon, box.translated(rect().center() - box.center()), m_color);
}
