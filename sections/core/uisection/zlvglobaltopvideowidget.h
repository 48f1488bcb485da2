#pragma once

#include "sections/core/uisection/viewmodel/zlvglobaltopvideowidgetviewmodel.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <QPointer>
#include <memory>

class QLabel;
class ZlvNetworkImage;
class ZlvPhoneVideoController;
class ZlvSectionTapArea;
class ZlvVlcPlayer;
class ZlvVlcSurface;

// The top video window: the first card's short video in a 582 x 335 window under a frame
// picture, over a background picture as wide as the window. Layers from back to front:
// background, player surface (hidden while the cover shows), cover, play icon, frame. On the
// desktop the video plays through its own libVLC player as soon as its address has arrived; on
// phone platforms through the phone video player, after a tap. Pauses on "kVideoStop".
//
// A section whose view model has no card shows nothing: no player, no request, height 0.
class ZLVGlobalTopVideoWidget final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalTopVideoWidget"};
    static constexpr QLatin1String kStopMessage{"kVideoStop"};
    static constexpr QLatin1String kPlayIcon{"assets/images/icon_cainiLike_video_play.png"};
    static constexpr int kHeight = 435;
    static constexpr int kAreaTop = 30;
    static constexpr int kFrameWidth = 590;
    static constexpr int kFrameHeight = 380;
    static constexpr int kWindowWidth = 582;
    static constexpr int kWindowHeight = 335;
    // Player ids are drawn from 0 to 99; the video detail page's player has 123.
    static constexpr int kPlayerIdCount = 100;

    explicit ZLVGlobalTopVideoWidget(std::shared_ptr<ZLVGlobalTopVideoWidgetViewModel> viewModel,
                                     QWidget *parent = nullptr);
    // Stops and releases the player and the phone controller, and removes this section's own
    // "kVideoStop" callback.
    ~ZLVGlobalTopVideoWidget() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    [[nodiscard]] const std::shared_ptr<ZLVGlobalTopVideoWidgetViewModel> &viewModel() const {
        return m_viewModel;
    }

    // Null for a section without a card.
    [[nodiscard]] ZlvVlcPlayer *player() const { return m_player.get(); }
    [[nodiscard]] ZlvPhoneVideoController *phoneController() const { return m_phoneController.get(); }
    [[nodiscard]] QWidget *phoneVideoView() const { return m_phoneVideoView; }
    [[nodiscard]] bool isStarted() const { return m_started; }
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isShowVideoIcon() const;
    [[nodiscard]] bool isShowVideoConver() const;

    // The parts, for the home tab page and tests.
    [[nodiscard]] ZlvSectionTapArea *videoArea() const { return m_videoArea; }
    [[nodiscard]] ZlvNetworkImage *background() const { return m_background; }
    [[nodiscard]] ZlvNetworkImage *cover() const { return m_cover; }
    [[nodiscard]] ZlvNetworkImage *frame() const { return m_frame; }
    [[nodiscard]] QLabel *playIcon() const { return m_icon; }
    [[nodiscard]] ZlvVlcSurface *surface() const { return m_surface; }

    // Shows the cover and the icon as the playback state says.
    void rebuild() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildVideoContainer();
    void openFirstClarity();
    void tap();
    void stop();
    void placeParts();
    void placePhoneVideoView();

    std::shared_ptr<ZLVGlobalTopVideoWidgetViewModel> m_viewModel;
    std::unique_ptr<ZlvVlcPlayer> m_player;
    std::unique_ptr<ZlvPhoneVideoController> m_phoneController;
    QPointer<QWidget> m_phoneVideoView;
    bool m_started = false;

    ZlvNetworkImage *m_background = nullptr;
    ZlvSectionTapArea *m_videoArea = nullptr;
    QWidget *m_window = nullptr;
    ZlvVlcSurface *m_surface = nullptr;
    QWidget *m_phoneBox = nullptr;
    ZlvNetworkImage *m_cover = nullptr;
    QLabel *m_icon = nullptr;
    ZlvNetworkImage *m_frame = nullptr;
};
