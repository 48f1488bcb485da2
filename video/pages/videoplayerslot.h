#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;
class VideoDetailVM;
class ZelvoTVControllerWindowsAndLinuxWidget;

// The detail page's player slot: a 16:9 box centred in the space it is given, drawn from the
// play information: the player (the desktop one on Windows, macOS and Linux, else the phone one)
// for a playable address, nothing without one, and the region-limit picture with a back button
// when the copyright check refused the video. A new address reaches the player already shown; on
// the desktop, the same address again (its video chosen again) replays a video that has ended.
class VideoPlayerSlot final : public QWidget {
    Q_OBJECT
public:
    VideoPlayerSlot(VideoDetailVM &viewModel, std::function<void()> onBack, QWidget *parent = nullptr);
    ~VideoPlayerSlot() override;

    // Full width at 16:9 (portrait), or the largest 16:9 box inside the slot (landscape).
    void setFollowsWidth(bool followsWidth);
    [[nodiscard]] bool hasHeightForWidth() const override { return m_followsWidth; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] QWidget *player() const { return m_player; }
    [[nodiscard]] ZelvoTVControllerWindowsAndLinuxWidget *desktopPlayer() const;
    [[nodiscard]] QWidget *regionLimit() const { return m_regionLimit; }
    [[nodiscard]] QToolButton *regionBackButton() const { return m_regionBack; }
    // Neither a player nor the region-limit picture: no address yet, or none could be had.
    [[nodiscard]] bool showsNothing() const;
    // The white back-arrow button of the page, 40 x 40, on a transparent ground.
    [[nodiscard]] static QToolButton *newBackButton(QWidget *parent);
    // The 16:9 box inside the slot.
    [[nodiscard]] QRect box() const;
    // Releases the player at once (the page does so before its view model goes).
    void releasePlayer();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void place();

    VideoDetailVM &m_viewModel;
    std::function<void()> m_onBack;
    bool m_followsWidth = false;
    QPointer<QWidget> m_player;
    QWidget *m_regionLimit = nullptr;
    QLabel *m_regionImage = nullptr;
    QToolButton *m_regionBack = nullptr;
};
