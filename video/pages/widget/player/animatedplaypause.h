#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// The play/pause symbol that morphs between play (0) and pause (1) over 400 ms when `playing`
// changes; a new one starts at the symbol of its state without animating.
class AnimatedPlayPause final : public QWidget {
    Q_OBJECT
public:
    explicit AnimatedPlayPause(bool playing, QColor color = Qt::white, int size = 24,
                               QWidget *parent = nullptr);

    [[nodiscard]] bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    // 0 shows play, 1 pause.
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] bool isAnimating() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_playing;
    QColor m_color;
    int m_size;
    double m_progress;
    QVariantAnimation *m_animation;
};
