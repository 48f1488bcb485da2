/*
 * Fades a widget by driving the opacity of a graphics effect: setShown() picks the end value, and
 * the animation's valueChanged signal writes each step into the effect.
 */
#include "video/pages/widget/player/pavrikfade.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>
#include <QWidget>

PavrikFade::PavrikFade(QWidget *target, int durationMs, bool shown)
    : QObject(target)
    , m_effect(new QGraphicsOpacityEffect(target))
    , m_animation(new QVariantAnimation(this))
    , m_shown(shown) {
    m_effect->setOpacity(shown ? 1.0 : 0.0);
    target->setGraphicsEffect(m_effect);
    m_animation->setDuration(durationMs);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { m_effect->setOpacity(value.toDouble()); });
}

void PavrikFade::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_animation->stop();
    // Starting from the present opacity avoids a jump when a fade is turned round half-way: at 0.4
    // it runs from 0.4 to 0.
    m_animation->setStartValue(m_effect->opacity());
    m_animation->setEndValue(shown ? 1.0 : 0.0);
    m_animation->start();
}

double PavrikFade::opacity() const {
    return m_effect->opacity();
}
