/*
 * Declares a clickable button that paints a single vector symbol itself, with no text or frame.
 */
#pragma once

#include "video/pages/widget/player/pavrikicon.h"

#include <QAbstractButton>

// A flat button showing one player symbol, centred in its box.
class PavrikIconButton final : public QAbstractButton {
    Q_OBJECT
public:
    PavrikIconButton(PavrikIcon icon, int iconSize, QWidget *parent = nullptr);

    [[nodiscard]] PavrikIcon icon() const { return m_icon; }
    void setIcon(PavrikIcon icon);
    void setColor(const QColor &color);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PavrikIcon m_icon;
    // Side of the square symbol in pixels, fixed at construction and also used as the size hint.
    int m_iconSize;
    QColor m_color = Qt::white;
};
