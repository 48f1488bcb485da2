#pragma once

#include <QColor>
#include <QWidget>

class AnimatedPlayPause;
class PavrikFade;
class PavrikIconButton;

// The round button in the middle of the video: replay once the video has ended, else the animated
// play/pause symbol. It fades in and out over 300 ms with `show`.
class CenterPlayButton final : public QWidget {
    Q_OBJECT
public:
    struct State {
        bool show = false;
        bool isPlaying = false;
        bool isFinished = false;
    };

    CenterPlayButton(QColor backgroundColor, QColor iconColor, QWidget *parent = nullptr);

    void setState(const State &state);
    [[nodiscard]] const State &state() const { return m_state; }
    [[nodiscard]] bool showsReplay() const { return m_state.isFinished; }
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] AnimatedPlayPause *playPause() const { return m_playPause; }
    [[nodiscard]] QWidget *disc() const { return m_disc; }
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void pressed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    State m_state;
    QWidget *m_disc;
    PavrikIconButton *m_replay;
    AnimatedPlayPause *m_playPause;
    PavrikFade *m_fade;
};
