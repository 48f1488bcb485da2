#pragma once

#include "platform/core/zlvvaluenotifier.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QToolButton;
class VideoDetailRightFrame;
class VideoDetailVM;
class VideoPlayerSlot;

// The state of the video detail page: it owns the page's view model and the introduction flag,
// reads which video to show from the route's arguments once the first frame is up, and draws the
// arrangement for the page's shape: portrait (player on top, panels below), landscape (left and
// right frames, 60 to 40) and, on desktops while the window is maximised, the player alone.
// The player slot and the right frame live as long as the page and move between arrangements,
// so a change of shape never restarts playback.
class VideoDetailState final : public QWidget {
    Q_OBJECT
public:
    enum class Arrangement { none, portrait, landscape };

    explicit VideoDetailState(QWidget *parent = nullptr);
    ~VideoDetailState() override;

    [[nodiscard]] VideoDetailVM &viewModel();
    [[nodiscard]] ZlvValueNotifier<bool> &showIntroduction() { return _showIntroduction; }
    [[nodiscard]] Arrangement arrangement() const { return m_arrangement; }
    [[nodiscard]] VideoPlayerSlot *playerSlot() const { return m_playerSlot; }
    [[nodiscard]] VideoDetailRightFrame *rightFrame() const { return m_rightFrame; }
    // The landscape left frame, the portrait column or the information column, while shown.
    [[nodiscard]] QWidget *leftFrame() const { return m_leftFrame; }
    [[nodiscard]] QWidget *infoColumn() const { return m_infoColumn; }
    // The back arrow at the top-left of the left frame while it shows neither a player nor the
    // region-limit picture (both bring their own): the record or the play address never came.
    [[nodiscard]] QToolButton *backButton() const { return m_backButton; }

    // Goes back one route when the page's navigator can.
    void _onBackButtonClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initState();
    void readArguments();
    void build();
    [[nodiscard]] QWidget *_buildPortraitWidget();
    [[nodiscard]] QWidget *_buildLandscapeWidget();
    [[nodiscard]] QWidget *_buildLeftFrame(bool maximized);
    [[nodiscard]] QWidget *_buildVideoInfoWidget();
    // Takes the long-lived parts out of the arrangement about to go.
    void parkLongLivedParts();
    void updateBackButton();

    std::unique_ptr<VideoDetailVM> _viewModel;
    ZlvValueNotifier<bool> _showIntroduction{false};
    VideoPlayerSlot *m_playerSlot = nullptr;
    VideoDetailRightFrame *m_rightFrame = nullptr;
    QToolButton *m_backButton = nullptr;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_leftFrame;
    QPointer<QWidget> m_infoColumn;
    Arrangement m_arrangement = Arrangement::none;
    bool m_drawnMaximized = false;
    bool m_drawnWithRecord = false;
};
