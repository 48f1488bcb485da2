#pragma once

#include "video/pages/widget/player/pavrikcontrols.h"

class AnimatedPlayPause;
class QAbstractButton;
class PavrikFade;
class PavrikIconButton;
class QLabel;

// The player's controls where the view theme reports a desktop platform: the tap area or a
// spinner and a bottom bar with play/pause, mute, position and duration, an options button (the
// speed sheet behind it) and full screen, under the progress bar. No membership hints.
class MaterialDesktopControls final : public PavrikControls {
    Q_OBJECT
public:
    explicit MaterialDesktopControls(QWidget *parent);
    ~MaterialDesktopControls() override;

    [[nodiscard]] QWidget *bottomBar() const { return m_bottomBar; }
    [[nodiscard]] bool bottomBarShown() const;
    [[nodiscard]] QAbstractButton *playPauseButton() const { return m_playPauseButton; }
    [[nodiscard]] AnimatedPlayPause *playPauseIcon() const { return m_playPauseIcon; }
    [[nodiscard]] PavrikIconButton *muteButton() const { return m_muteButton; }
    [[nodiscard]] PavrikIconButton *optionsButton() const { return m_optionsButton; }
    [[nodiscard]] PavrikIconButton *expandButton() const { return m_expandButton; }
    [[nodiscard]] QString positionText() const;
    [[nodiscard]] QWidget *errorIcon() const { return m_errorIcon; }

protected:
    void _updateState() override;
    void rebuild() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _onSpeedButtonTap();
    void _onOptionsButtonTap();
    void layoutChildren();

    QWidget *m_errorIcon;
    QWidget *m_spinner;
    QWidget *m_bottomBar;
    PavrikFade *m_bottomFade;
    QAbstractButton *m_playPauseButton;
    AnimatedPlayPause *m_playPauseIcon;
    PavrikIconButton *m_muteButton;
    QLabel *m_position;
    PavrikIconButton *m_optionsButton;
    PavrikIconButton *m_expandButton;
};
