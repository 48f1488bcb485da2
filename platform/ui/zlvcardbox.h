#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

class QLabel;

// A card, tag or chip: a box that paints its fill, its rounded corners and a border along some or
// all of its edges, antialiased, and lays its children out as any widget. The caller hands it the
// theme's colours (ZLVThemeManager): the platform layer knows no theme. Unlike a style sheet it
// does not depend on object or class names, and it paints the same whoever names it.
class ZlvCardBox final : public QWidget {
    Q_OBJECT
public:
    explicit ZlvCardBox(QWidget *parent = nullptr);
    ZlvCardBox(const QColor &fill, qreal cornerRadius = 0, QWidget *parent = nullptr);
    ~ZlvCardBox() override;

    // `label` on a box of `fill` with `padding` around it, the box as large as the label needs: a
    // tag or a chip. The label keeps its own text style.
    static ZlvCardBox *tag(QLabel *label, const QColor &fill, qreal cornerRadius, const QMargins &padding,
                           QWidget *parent = nullptr);

    void setFill(const QColor &fill);
    [[nodiscard]] QColor fill() const { return m_fill; }
    // One radius for all four corners.
    void setCornerRadius(qreal radius);
    // Each corner its own, clockwise from the top left.
    void setCornerRadii(qreal topLeft, qreal topRight, qreal bottomRight, qreal bottomLeft);
    // A line of `width` inside the box along `edges` (all four by default); width 0 removes it.
    // Like a frame's, the border takes its room: the box's contents margins on those edges.
    void setBorder(const QColor &color, qreal width,
                   Qt::Edges edges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::transparent;
    qreal m_radii[4] = {0, 0, 0, 0};
    QColor m_borderColor;
    qreal m_borderWidth = 0;
    Qt::Edges m_borderEdges;
};
