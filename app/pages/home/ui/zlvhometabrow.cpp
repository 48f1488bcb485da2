/*
 * Paints one tab from the item last set and turns a press and release that the tap helper accepts
 * into clicked. Until setItem is called, it paints a default item.
 */
#include "app/pages/home/ui/zlvhometabrow.h"

#include <QLinearGradient>
#include <QPainter>

ZLVHomeTabRow::ZLVHomeTabRow(QWidget *parent)
    : QWidget(parent) {
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
}

ZLVHomeTabRow::~ZLVHomeTabRow() = default;

void ZLVHomeTabRow::setItem(const HomeBarItem &item) {
    m_item = item;
    setAccessibleName(item.title);
    update();
}

void ZLVHomeTabRow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // One visible colour is enough for the gradient, which then fades towards the transparent end;
    // with both alphas 0 nothing is filled and the parent's background shows.
    if (m_item.startColor.alpha() != 0 || m_item.endColor.alpha() != 0) {
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, m_item.startColor);
        gradient.setColorAt(1, m_item.endColor);
        painter.fillRect(rect(), gradient);
    }
    QFont font = this->font();
    font.setPixelSize(int(m_item.fontSize));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, m_item.title);
}

void ZLVHomeTabRow::mousePressEvent(QMouseEvent *event) {
    m_tap.press(event);
}

void ZLVHomeTabRow::mouseReleaseEvent(QMouseEvent *event) {
    // The row's rectangle goes along so the helper can judge where the release happened.
    if (m_tap.release(event, rect()))
        Q_EMIT clicked();
}
