#pragma once

#include "video/pages/model/zlvclarityitem.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PlayControl;
class QLabel;
class QPushButton;
class QToolButton;
class ZelvoTVControllerWindowsAndLinuxWidget;
class ZelvoVideoVipPayHintWidget;
class ZLVVideoPlayControllerItem;
class ZlvNetworkImage;
class ZlvSectionTapArea;
class ZlvVlcPlayer;
class ZlvVlcSurface;

// The state of the desktop player view: it owns the libVLC player (id 123) and the controller,
// opens the view's address when it changes, keeps the page's maximised flag from the window
// manager's events and draws the ten layers of the view, bottom to top: video, audio cover,
// centre play symbol, free-preview hint bar, control bar, placeholder, VIP overlay, back button,
// speed panel and clarity panel. build() draws every layer from the controller afresh.
class ZelvoTVControllerWindowsAndLinuxWidgetState final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPlayerId = 123;

    explicit ZelvoTVControllerWindowsAndLinuxWidgetState(ZelvoTVControllerWindowsAndLinuxWidget &widget);
    ~ZelvoTVControllerWindowsAndLinuxWidgetState() override;

    // Opens the view's address when it differs from the one opened last, then draws the layers.
    void build();
    // Runs `change`, then rebuilds.
    void setState(const std::function<void()> &change);
    // Maximises the window, or restores it when it is maximised. A window this button maximised is
    // given back as it was by a back request (Esc), which then keeps the page, and when the
    // player goes with its page.
    void clickMaxedButton();
    // The video that has ended plays again from its start; nothing changes while it has not ended.
    void playAgainIfEnded();
    [[nodiscard]] bool holdsWindowMaximized() const { return m_holdsMaximized; }

    [[nodiscard]] ZlvVlcPlayer *player() const { return m_player.get(); }
    [[nodiscard]] ZLVVideoPlayControllerItem *controllerItem() const { return m_controllerItem.get(); }
    [[nodiscard]] const std::optional<QString> &openedUrl() const { return m_openedUrl; }

    [[nodiscard]] ZlvSectionTapArea *videoLayer() const { return m_videoArea; }
    [[nodiscard]] ZlvNetworkImage *audioCover() const { return m_audioCover; }
    [[nodiscard]] QLabel *centrePlay() const { return m_centrePlay; }
    [[nodiscard]] QWidget *hintBar() const { return m_hintBar; }
    [[nodiscard]] QLabel *hintText() const { return m_hintText; }
    [[nodiscard]] QPushButton *hintOpenButton() const { return m_hintOpen; }
    [[nodiscard]] PlayControl *playControl() const { return m_playControl; }
    [[nodiscard]] ZlvNetworkImage *placeholder() const { return m_placeholder; }
    [[nodiscard]] ZelvoVideoVipPayHintWidget *vipOverlay() const { return m_vipOverlay; }
    [[nodiscard]] QToolButton *backButton() const { return m_back; }
    [[nodiscard]] QWidget *ratePanel() const { return m_ratePanel; }
    [[nodiscard]] QWidget *clarityPanel() const { return m_clarityPanel; }
    [[nodiscard]] QList<QPushButton *> rateButtons() const;
    [[nodiscard]] QList<QPushButton *> clarityButtons() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initState();
    void dispose();
    void onWindowMaximize();
    void onWindowUnmaximize();
    // Restores the window this player maximised; false when it holds none.
    bool giveWindowBack();
    void buildLayers();
    void buildPlayRate();
    void buildClarity();
    void placeLayers();

    ZelvoTVControllerWindowsAndLinuxWidget &m_widget;
    std::optional<QString> m_openedUrl;
    std::unique_ptr<ZlvVlcPlayer> m_player;
    std::unique_ptr<ZLVVideoPlayControllerItem> m_controllerItem;
    // The clarity list the controller's entries were taken from (a new list replaces them).
    std::shared_ptr<const std::vector<zlvvideo::ZLVClarityItem>> m_clarityList;
    // What the clarity buttons show: selected mark and text of each entry.
    QStringList m_drawnClarities;

    ZlvSectionTapArea *m_videoArea = nullptr;
    ZlvVlcSurface *m_surface = nullptr;
    ZlvNetworkImage *m_audioCover = nullptr;
    QLabel *m_centrePlay = nullptr;
    QWidget *m_hintBar = nullptr;
    QLabel *m_hintText = nullptr;
    QPushButton *m_hintOpen = nullptr;
    PlayControl *m_playControl = nullptr;
    ZlvNetworkImage *m_placeholder = nullptr;
    ZelvoVideoVipPayHintWidget *m_vipOverlay = nullptr;
    QToolButton *m_back = nullptr;
    QWidget *m_ratePanel = nullptr;
    QWidget *m_clarityPanel = nullptr;
    bool m_building = false;
    // This player's button maximised the window, and it still is.
    bool m_holdsMaximized = false;
    // The page's route asks the player before a back request takes it away.
    bool m_guardsBackRequests = false;
};
