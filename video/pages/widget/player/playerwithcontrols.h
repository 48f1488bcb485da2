#pragma once

#include "video/pages/widget/player/pavrikcontroller.h"

#include <QPointer>
#include <QWidget>

class AdaptiveControls;
class PavrikFade;
class PavrikControllerProvider;

// The player's picture: the placeholder, the video in a box of the controller's aspect ratio, a
// dim layer while the controls show (not on iOS) and the controls, all in a box whose aspect
// ratio is the screen's long side over its short side, centred.
class PlayerWithControls final : public QWidget {
    Q_OBJECT
public:
    // Beneath a PavrikControllerProvider.
    explicit PlayerWithControls(QWidget *parent);

    [[nodiscard]] static double boxAspectRatio(QSize screen);
    [[nodiscard]] AdaptiveControls *controls() const { return m_controls; }
    [[nodiscard]] QWidget *videoView() const { return m_video; }
    [[nodiscard]] QRect boxGeometry() const;
    // Null on iOS.
    [[nodiscard]] QWidget *dimLayer() const { return m_dim; }
    [[nodiscard]] bool dimShown() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void layoutChildren();
    [[nodiscard]] QSize screenSize() const;

    QPointer<PavrikController> m_controller;
    QWidget *m_placeholder = nullptr;
    QWidget *m_video = nullptr;
    QWidget *m_dim = nullptr;
    PavrikFade *m_dimFade = nullptr;
    AdaptiveControls *m_controls = nullptr;
};
