#pragma once

#include <QWidget>

// The player's progress slider: a track from edge to edge (CustomTrackShape) with a round thumb.
// Only the user's presses and drags report moved(); setting the value from position updates
// never does, so the player is never asked to seek by its own progress.
class ZLVVideoProgressSlider final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTrackHeight = 4;

    explicit ZLVVideoProgressSlider(QWidget *parent = nullptr);

    // Both in milliseconds; the value is kept within 0 and the maximum.
    void setRange(double maximum);
    void setValue(double value);
    [[nodiscard]] double maximum() const { return m_maximum; }
    [[nodiscard]] double value() const { return m_value; }
    [[nodiscard]] bool isDragging() const { return m_dragging; }
    // The value a press at `x` (in the slider's coordinates) stands for.
    [[nodiscard]] double valueAt(int x) const;

Q_SIGNALS:
    void moved(double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void moveTo(int x);

    double m_maximum = 0.0;
    double m_value = 0.0;
    bool m_dragging = false;
};
