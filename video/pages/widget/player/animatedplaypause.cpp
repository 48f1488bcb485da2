/*
 * Drives a single progress value from 0 to 1 and repaints the symbol at each animation step.
 * setPlaying() starts from wherever the progress stands, so a change in mid-flight turns round
 * without a jump.
 */
#include "video/pages/widget/player/animatedplaypause.h"

#include "video/pages/widget/player/pavrikicon.h"

#include <QPainter>
#include <QVariantAnimation>

AnimatedPlayPause::AnimatedPlayPause(bool playing, QColor color, int size, QWidget *parent)
    : QWidget(parent)
    , m_playing(playing)
    , m_color(std::move(color))
    , m_size(size)
    , m_progress(playing ? 1.0 : 0.0)
    , m_animation(new QVariantAnimation(this)) {
    // Presses pass through to the widget beneath, so the symbol can lie on a button.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation->setDuration(400);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toDouble();
        update();
    });
}

void AnimatedPlayPause::setPlaying(bool playing) {
    if (playing == m_playing)
        return;
    m_playing = playing;
    m_animation->stop();
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(playing ? 1.0 : 0.0);
    // The rest of the way at the same pace.
    m_animation->setDuration(std::max(1, int(400 * std::abs((playing ? 1.0 : 0.0) - m_progress))));
    m_animation->start();
}

bool AnimatedPlayPause::isAnimating() const {
    return m_animation->state() == QAbstractAnimation::Running;
}

QSize AnimatedPlayPause::sizeHint() const {
    return {m_size, m_size};
}

void AnimatedPlayPause::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRectF box(QPointF(0, 0), QSizeF(m_size, m_size));
    paintPlayPause(painter, m_progress, box.translated(QRectF(rect()).center() - box.center()), m_color);
}
