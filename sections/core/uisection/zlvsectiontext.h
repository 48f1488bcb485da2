#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// The labels of the section views: a point size, a colour, bold or not.
class ZlvSectionText final {
public:
    ZlvSectionText() = delete;

    [[nodiscard]] static QLabel *label(const QString &text, qreal pointSize, const QColor &color,
                                       bool bold = false, QWidget *parent = nullptr);
    static void style(QWidget *widget, qreal pointSize, const QColor &color, bool bold = false);
};
