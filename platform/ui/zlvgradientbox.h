#pragma once

#include <QColor>
#include <QGradientStops>
#include <QWidget>

// A box on a two-colour (or more) linear gradient, left to right unless told otherwise, clamped
// beyond its ends; equal colours give a flat fill. Children are laid out as in any widget.
class ZlvGradientBox final : public QWidget {
    Q_OBJECT
public:
    enum class Direction { leftToRight, topToBottom, topLeftToBottomRight };

    explicit ZlvGradientBox(QWidget *parent = nullptr);
    ZlvGradientBox(const QColor &start, const QColor &end, qreal cornerRadius = 0, QWidget *parent = nullptr);
    ~ZlvGradientBox() override;

    void setColors(const QColor &start, const QColor &end);
    void setStops(const QGradientStops &stops);
    [[nodiscard]] QGradientStops stops() const { return m_stops; }
    void setDirection(Direction direction);
    [[nodiscard]] Direction direction() const { return m_direction; }
    void setCornerRadius(qreal radius);
    [[nodiscard]] qreal cornerRadius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QGradientStops m_stops;
    Direction m_direction = Direction::leftToRight;
    qreal m_radius = 0;
};
