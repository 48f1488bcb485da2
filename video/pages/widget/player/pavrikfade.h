#pragma once

#include <QObject>

class QGraphicsOpacityEffect;
class QVariantAnimation;
class QWidget;

// Fades one widget between opacity 0 (hidden) and 1 (shown) over a fixed time. The widget stays
// in place and keeps taking pointer events, as a faded view does.
class PavrikFade final : public QObject {
    Q_OBJECT
public:
    PavrikFade(QWidget *target, int durationMs, bool shown);

    void setShown(bool shown);
    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] double opacity() const;

private:
    QGraphicsOpacityEffect *m_effect;
    QVariantAnimation *m_animation;
    bool m_shown;
};
