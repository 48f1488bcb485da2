#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QToolButton;
class ZLVVideoPlayControllerItem;
class ZLVVideoProgressSlider;

// The desktop player's control bar: play/pause, the progress slider with its time text, and the
// speed, clarity, mute and full-screen controls. It draws the controller's values at every
// build() and runs each command through `setState`, which rebuilds the player view afterwards.
class PlayControl final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    using SetState = std::function<void(const std::function<void()> &change)>;

    PlayControl(ZLVVideoPlayControllerItem &controller, SetState setState,
                std::function<void()> clickMaxedButton, QWidget *parent = nullptr);

    void build();

    [[nodiscard]] QToolButton *playButton() const { return m_play; }
    [[nodiscard]] ZLVVideoProgressSlider *slider() const { return m_slider; }
    [[nodiscard]] QLabel *timeText() const { return m_time; }
    [[nodiscard]] QPushButton *rateButton() const { return m_rate; }
    [[nodiscard]] QPushButton *clarityButton() const { return m_clarity; }
    [[nodiscard]] QToolButton *muteButton() const { return m_mute; }
    [[nodiscard]] QToolButton *fullscreenButton() const { return m_fullscreen; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ZLVVideoPlayControllerItem &m_controller;
    SetState m_setState;
    QToolButton *m_play = nullptr;
    ZLVVideoProgressSlider *m_slider = nullptr;
    QLabel *m_time = nullptr;
    QPushButton *m_rate = nullptr;
    QPushButton *m_clarity = nullptr;
    QToolButton *m_mute = nullptr;
    QToolButton *m_fullscreen = nullptr;
    bool m_muteShown = true;
    bool m_playingShown = false;
};
