#pragma once

#include "video/pages/model/zlvclarityitem.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class VideoDetailVM;
class ZlvVlcPlayer;

// The playback side of the desktop player: listens to the libVLC player's events, keeps what the
// player view draws, applies the free preview (a user without VIP sees a limited video only up to
// its free time) and runs the control bar's commands. At the end of a video it only asks the
// one-item playlist for its next item: the desktop player records no progress and never moves on
// to another episode. Everything runs on the UI thread (the player hands its events there).
class ZLVVideoPlayControllerItem final : public QObject {
    Q_OBJECT
public:
    struct PositionEvent {
        qint64 position = 0; // milliseconds
        qint64 length = 0;
    };
    struct GeneralEvent {
        double volume = 1.0;
    };

    // `player` and `viewModel` must outlive the controller, or the player be released first.
    ZLVVideoPlayControllerItem(std::function<void()> onRefresh, VideoDetailVM &viewModel,
                               std::function<void()> onPlayNext, ZlvVlcPlayer *player,
                               QObject *parent = nullptr);
    ~ZLVVideoPlayControllerItem() override;

    void playNext();
    // Plays the item that reached its end again from its start (the clarity chosen stays); false,
    // and nothing happens, while it has not ended.
    bool playAgainFromStart();
    // Closes the clarity panel, marks `item` as the only selected entry and replaces the playing
    // item by its address at the same playlist index, resuming at the last reported position.
    void selectedPlayClarity(const zlvvideo::ZLVClarityItem &item);
    // Closes (flips) the speed panel and sets the player's rate.
    void selectedPlaySpeedRate(double rate);
    void clickClarityPanelCalculate() { m_showClarityPanel = !m_showClarityPanel; }
    void playRatePanelCalculate() { m_showRatePanel = !m_showRatePanel; }
    // The control bar's play/pause button: does nothing while the VIP overlay holds playback.
    void playOnPause();
    // A tap on the video or the audio cover: plays or pauses, without the free-preview guard.
    void togglePlayer();
    // Mutes when the last reported volume sounds, else plays at full volume.
    void clickMuteButton();
    // A move of the progress slider's thumb to `targetMs`. Refused (false, nothing changes) when
    // playback would be stopped before the target: the user lacks VIP, the video is limited and
    // the target lies past the free time.
    bool seekTo(double targetMs);

    // Whole minutes of the free preview (0 without one).
    [[nodiscard]] int freeWatchLength() const;
    [[nodiscard]] bool isShowVipBuyHintText() const;

    [[nodiscard]] ZlvVlcPlayer *player() const;
    [[nodiscard]] VideoDetailVM &viewModel() const { return m_viewModel; }
    [[nodiscard]] const PositionEvent &lastPosition() const { return m_lastPosition; }
    [[nodiscard]] const GeneralEvent &lastGeneral() const { return m_lastGeneral; }
    [[nodiscard]] double currentPlayLength() const { return m_currentPlayLength; }
    [[nodiscard]] bool isStarted() const { return m_isStarted; }
    [[nodiscard]] bool showRatePanel() const { return m_showRatePanel; }
    [[nodiscard]] double playRate() const { return m_playRate; }
    [[nodiscard]] bool showClarityPanel() const { return m_showClarityPanel; }
    [[nodiscard]] const std::vector<zlvvideo::ZLVClarityItem> &clarityItems() const { return m_clarityItems; }
    void setClarityItems(std::vector<zlvvideo::ZLVClarityItem> items) { m_clarityItems = std::move(items); }
    [[nodiscard]] const std::optional<zlvvideo::ZLVClarityItem> &selectedClarity() const {
        return m_selectedClarity;
    }
    [[nodiscard]] bool showVipHint() const { return m_showVipHint; }
    [[nodiscard]] bool isPlaying() const;

    // The free time in milliseconds (0 without one) and whether the video is limited at all.
    [[nodiscard]] qint64 freeTimeMs() const;
    [[nodiscard]] bool isLimited() const;

private:
    void onPosition(qint64 position, qint64 length);
    void onPlayback(bool playing, bool completed);
    void onVolume(double volume);
    // Raises or lowers the VIP overlay for the position shown; pauses while it is up.
    void applyFreePreview();
    void refresh();

    QPointer<ZlvVlcPlayer> m_player;
    PositionEvent m_lastPosition;
    GeneralEvent m_lastGeneral;
    double m_currentPlayLength = 0.0;
    bool m_isStarted = false;
    bool m_showRatePanel = false;
    double m_playRate = 1.0;
    bool m_showClarityPanel = false;
    std::vector<zlvvideo::ZLVClarityItem> m_clarityItems;
    std::optional<zlvvideo::ZLVClarityItem> m_selectedClarity;
    std::function<void()> m_onRefresh;
    std::function<void()> m_onPlayNext;
    VideoDetailVM &m_viewModel;
    bool m_showVipHint = false;
};
