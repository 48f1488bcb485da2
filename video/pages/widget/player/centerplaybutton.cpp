/*
 * Stacks a painted disc, a replay icon, the play/pause symbol and a press button of the same size,
 * and reports a click as pressed(). It changes no playback state itself: the owner answers the
 * signal and passes the result back through setState(), which switches the icons and starts the
 * fade.
 */
#include "video/pages/widget/player/centerplaybutton.h"

#include "video/pages/widget/player/animatedplaypause.h"
#include "video/pages/widget/player/pavrikfade.h"
#include "video/pages/widget/player/pavrikiconbutton.h"

#include <QPainter>

namespace {

// Icon 32 with an inset of 12 on every side.
constexpr int kDisc = 32 + 2 * 12;

class Disc final : public QWidget {
public:
    Disc(QColor color, QWidget *parent)
        : QWidget(parent)
        , m_color(std::move(color)) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(rect());
    }

private:
    QColor m_color;
};

} // namespace

CenterPlayButton::CenterPlayButton(QColor backgroundColor, QColor iconColor, QWidget *parent)
    : QWidget(parent)
    , m_disc(new Disc(std::move(backgroundColor), this))
    , m_replay(new PavrikIconButton(PavrikIcon::replay, 32, m_disc))
    , m_playPause(new AnimatedPlayPause(false, iconColor, 32, m_disc))
    , m_fade(new PavrikFade(m_disc, 300, false)) {
    // Over a transparent area: only the disc takes presses.
    m_disc->setFixedSize(kDisc, kDisc);
    m_replay->setColor(iconColor);
    m_replay->setGeometry(0, 0, kDisc, kDisc);
    m_playPause->setGeometry(0, 0, kDisc, kDisc);
    // Matches the default State, in which the video is not finished.
    m_replay->hide();
    // The whole disc is the button.
    auto *press = new PavrikIconButton(PavrikIcon::play, 0, m_disc);
    press->setGeometry(0, 0, kDisc, kDisc);
    press->setColor(Qt::transparent);
    connect(press, &QAbstractButton::clicked, this, &CenterPlayButton::pressed);
    connect(m_replay, &QAbstractButton::clicked, this, &CenterPlayButton::pressed);
    // Keeps the press button in front of both icons, across the full 56 x 56 square.
    press->raise();
}

void CenterPlayButton::setState(const State &state) {
    m_state = state;
    m_fade->setShown(state.show);
    m_replay->setVisible(state.isFinished);
    m_playPause->setVisible(!state.isFinished);
    // Set even while the replay icon covers for it, so the symbol is already right or on its way
    // when it returns.
    m_playPause->setPlaying(state.isPlaying);
}

bool CenterPlayButton::isShown() const {
    return m_fade->shown();
}

QSize CenterPlayButton::sizeHint() const {
    return {kDisc, kDisc};
}

void CenterPlayButton::resizeEvent(QResizeEvent *) {
    // In a widget of 200 x 100 the disc sits at 72, 22.
    m_disc->move((width() - kDisc) / 2, (height() - kDisc) / 2);
}
