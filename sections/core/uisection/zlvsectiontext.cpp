/*
 * Creates and restyles the text widgets of the section views: label() makes the widget and hands
 * it to style(), which sets the font through setSize() and then the colours.
 */
#include "sections/core/uisection/zlvsectiontext.h"
#include "platform/ui/zlvplaintext.h"

#include <QLabel>
#include <QPalette>

QLabel *ZlvSectionText::label(const QString &text, qreal size, const QColor &color, bool bold,
                              QWidget *parent) {
    // Server texts are shown as they are, never as markup.
    QLabel *label = ZlvPlainText::label(text, parent);
    style(label, size, color, bold);
    return label;
}

void ZlvSectionText::setSize(QWidget *widget, qreal size, bool bold) {
    QFont font = widget->font();
    // Qt rejects a pixel size of 0 or less, so a size of 0.4, which rounds to 0, becomes 1.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(bold);
    widget->setFont(font);
}

void ZlvSectionText::style(QWidget *widget, qreal size, const QColor &color, bool bold) {
    setSize(widget, size, bold);
    QPalette palette = widget->palette();
    // Labels draw their text with WindowText, buttons with ButtonText and input fields with Text,
    // so one call suits all three.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}
