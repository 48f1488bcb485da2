#include "app/pages/home/ui/zlvhometabrow.h"

#include <QLinearGradient>
#include <QMouseEvent>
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
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ZLVHomeTabRow::mouseReleaseEvent(QMouseEvent *event) {
    const bool tap =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (tap)
        Q_EMIT clicked();
}
