#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// The labels of the section views: a text size, a colour, bold or not. Text sizes are logical
// pixels like every other size of the sections (the home screen's own texts are too), so a text
// of size 16 fits the 30-high boxes drawn for it.
class ZlvSectionText final {
public:
    ZlvSectionText() = delete;

    [[nodiscard]] static QLabel *label(const QString &text, qreal size, const QColor &color,
                                       bool bold = false, QWidget *parent = nullptr);
    static void style(QWidget *widget, qreal size, const QColor &color, bool bold = false);
    // The size alone (and bold), keeping the widget's colours.
    static void setSize(QWidget *widget, qreal size, bool bold = false);
};
