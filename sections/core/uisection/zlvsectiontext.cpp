#include "sections/core/uisection/zlvsectiontext.h"
#include "platform/ui/zlvplaintext.h"

#include <QLabel>
#include <QPalette>

QLabel *ZlvSectionText::label(const QString &text, qreal pointSize, const QColor &color, bool bold,
                              QWidget *parent) {
    // Server texts are shown as they are, never as markup.
    QLabel *label = ZlvPlainText::label(text, parent);
    style(label, pointSize, color, bold);
    return label;
}

void ZlvSectionText::style(QWidget *widget, qreal pointSize, const QColor &color, bool bold) {
    QFont font = widget->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}
