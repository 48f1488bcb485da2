#pragma once

#include "video/pages/widget/player/pavrikcontrols.h"
#include "video/pages/widget/player/pavrikhintoverlay.h"

#include <QPointer>
#include <QString>

class PavrikFade;
class PavrikIconButton;
class QLabel;
class QPushButton;
class QSpacerItem;
class ZlvNetworkImage;

// The player's controls on phone platforms: the tap area or a spinner, the bottom bar (progress,
// position and duration, speed caption, mute, full screen), the back arrow of the full-screen
// page, an audio item's cover, and the membership hints: the free-preview hint of a VIP video,
// the open-VIP overlay when the free preview is over, and the pay overlay of a video that still
// has to be bought.
class MaterialControls final : public PavrikControls {
    Q_OBJECT
public:
    explicit MaterialControls(QWidget *parent);
    ~MaterialControls() override;

    [[nodiscard]] bool showOpenVipOverlay() const { return _showOpenVipOverlay; }
    [[nodiscard]] bool showFreePreviewHint() const { return _showFreePreviewHint; }
    [[nodiscard]] bool hideFreePreviewText() const { return _hideFreePreviewText; }
    [[nodiscard]] bool showPayOverlay() const { return _showPayOverlay; }
    [[nodiscard]] const QString &speedCaption() const { return _speedCaption; }

    // The children, for the tests and the pictures.
    [[nodiscard]] QWidget *freePreviewHint() const { return m_hint; }
    [[nodiscard]] QLabel *freePreviewText() const { return m_hintText; }
    [[nodiscard]] QPushButton *freePreviewButton() const { return m_hintButton; }
    [[nodiscard]] PavrikHintOverlay *openVipOverlay() const { return m_openVipOverlay; }
    [[nodiscard]] PavrikHintOverlay *payOverlay() const { return m_payOverlay; }
    [[nodiscard]] QWidget *bottomBar() const { return m_bottomBar; }
    [[nodiscard]] bool bottomBarShown() const;
    [[nodiscard]] QPushButton *speedButton() const { return m_speedButton; }
    [[nodiscard]] PavrikIconButton *muteButton() const { return m_muteButton; }
    [[nodiscard]] PavrikIconButton *expandButton() const { return m_expandButton; }
    [[nodiscard]] PavrikIconButton *backButton() const { return m_backButton; }
    [[nodiscard]] QString positionText() const;
    [[nodiscard]] QWidget *innerLayer() const { return m_inner; }
    [[nodiscard]] QWidget *errorIcon() const { return m_errorIcon; }
    [[nodiscard]] ZlvNetworkImage *audioCover() const { return m_cover; }

    // The free-preview hint's text for a preview length (none: unknown).
    [[nodiscard]] static QString freePreviewText(const std::optional<ZlvPhoneVideoValue::Time> &freeTime);

protected:
    void _initialize() override;
    void _updateState() override;
    void rebuild() override;
    void controllerReplaced() override;
    [[nodiscard]] bool hoverShowsControls() const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _onSpeedButtonTap();
    void openVipAction();
    void _buildOpenVipHintWidget();
    void _buildPayVideoHint();
    void onSessionChanged();
    void layoutChildren();

    bool _showOpenVipOverlay = false;
    bool _showFreePreviewHint = false;
    bool _hideFreePreviewText = false;
    bool _showPayOverlay = false;
    bool _completionReported = false;
    QString _speedCaption;
    // Plays 100 ms after a new member was seen under the open-VIP overlay.
    ZlvTimer m_playDelay;

    QWidget *m_errorIcon;
    QWidget *m_inner;
    ZlvNetworkImage *m_cover = nullptr;
    QWidget *m_spinner;
    QWidget *m_bottomBar;
    QSpacerItem *m_fullScreenGap = nullptr;
    PavrikFade *m_bottomFade;
    QLabel *m_position;
    QLabel *m_duration;
    QPushButton *m_speedButton;
    PavrikIconButton *m_muteButton;
    PavrikIconButton *m_expandButton;
    QWidget *m_actionBar;
    PavrikIconButton *m_backButton;
    PavrikFade *m_backFade;
    QWidget *m_hint;
    QLabel *m_hintText;
    QPushButton *m_hintButton;
    QPointer<PavrikHintOverlay> m_openVipOverlay;
    QPointer<PavrikHintOverlay> m_payOverlay;
};
