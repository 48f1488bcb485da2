#pragma once

#include "platform/core/zlvtimer.h"
#include "platform/media/zlvphonevideocontroller.h"
#include "platform/media/zlvphonevideovalue.h"
#include "video/pages/widget/player/pavrikcontroller.h"
#include "video/pages/widget/player/pavrikicon.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class CenterPlayButton;
class PavrikControllerProvider;
class PlayerNotifier;
class QHBoxLayout;
class VideoProgressBar;

// What the phone and the desktop controls of the player share: the controller found in the view
// tree, the latest video value, the shared show/hide flag, the hide, show and full-screen timers,
// play/pause, mute, the speed sheet, the tap area with its centre button and the progress bar.
//
// A "state update" changes fields and then refreshes the children from them (rebuild()).
class PavrikControls : public QWidget {
    Q_OBJECT
public:
    ~PavrikControls() override;

    [[nodiscard]] PlayerNotifier *notifier() const { return m_notifier; }
    [[nodiscard]] PavrikController *pavrikController() const { return m_pavrikController; }
    [[nodiscard]] const ZlvPhoneVideoValue &latestValue() const { return _latestValue; }
    [[nodiscard]] bool hideStuff() const;
    [[nodiscard]] bool showLoading() const { return _showLoading; }
    [[nodiscard]] bool dragging() const { return _dragging; }
    [[nodiscard]] bool hideTimerActive() const { return _hideTimer.isActive(); }
    [[nodiscard]] std::optional<double> savedVolume() const { return _savedVolume; }
    [[nodiscard]] VideoProgressBar *progressBar() const { return m_progressBar; }
    [[nodiscard]] CenterPlayButton *centerPlayButton() const { return m_centerButton; }
    [[nodiscard]] QWidget *hitArea() const { return m_hitArea; }

protected:
    PavrikControls(bool showLoadingAtStart, QWidget *parent);

    // Ends a subclass's constructor: finds the controller and starts.
    void attach();
    virtual void _initialize();
    virtual void _updateState() = 0;
    virtual void rebuild() = 0;
    // A new controller arrived: children bound to the old video are made again.
    virtual void controllerReplaced();
    // Whether a hover shows the controls now.
    [[nodiscard]] virtual bool hoverShowsControls() const { return true; }

    void setState(const std::function<void()> &change = {});
    void _dispose();
    void _startHideTimer();
    void _cancelAndRestartTimer();
    void _playPause();
    void _onExpandCollapse();
    void _onMuteTap();
    void _onHitAreaTap();
    // The speed sheet; `chosen` hears the result (none when dismissed) before it is applied.
    void showSpeedSheet(std::function<void(std::optional<double>)> chosen = {});
    void setHideStuff(bool hide);

    [[nodiscard]] bool isFinished() const;
    [[nodiscard]] bool isFullScreen() const;
    [[nodiscard]] ZlvPhoneVideoController *videoController() const { return controller; }
    // The progress bar of the current video with the drag hooks, in `row` (made again for a new
    // controller).
    void placeProgressBar(QHBoxLayout *row);
    // The tap area with the centre play button, for the subclass to place.
    void makeHitArea(QWidget *parent);
    void refreshCenterButton();
    // The spinner while loading, else the tap area with its centre button.
    void refreshTapArea(QWidget *spinner);
    [[nodiscard]] PavrikIcon muteIcon() const;
    // The error symbol that alone shows for a failed video.
    [[nodiscard]] QWidget *makeErrorIcon();

public:
    // Puts `widget` at its size hint in the middle of `area`.
    static void centre(QWidget *widget, const QRect &area);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    PlayerNotifier *m_notifier = nullptr;
    ZlvPhoneVideoValue _latestValue;
    QPointer<ZlvPhoneVideoController> controller;
    QPointer<PavrikController> m_pavrikController;
    std::optional<double> _savedVolume;
    ZlvTimer _hideTimer;
    ZlvTimer _initTimer;
    ZlvTimer _expandTimer;
    bool _dragging = false;
    bool _controlsShownByTap = false;
    bool _showLoading;
    double _barHeight = 72.0;

private:
    void didChangeDependencies();

    QPointer<PavrikControllerProvider> m_provider;
    std::optional<QPointF> m_lastHover;
    QMetaObject::Connection m_valueListening;
    VideoProgressBar *m_progressBar = nullptr;
    QPointer<QHBoxLayout> m_progressRow;
    QWidget *m_hitArea = nullptr;
    CenterPlayButton *m_centerButton = nullptr;
};
