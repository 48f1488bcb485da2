#pragma once

#include <QEasingCurve>

// How a route enters and leaves: its exit runs the same curve backwards.
struct ZlvRouteTransition {
    enum class Kind { none, slideFromRight, fade };

    // The CSS "ease" curve, cubic-bezier(0.25, 0.1, 0.25, 1.0).
    [[nodiscard]] static QEasingCurve ease();
    [[nodiscard]] static ZlvRouteTransition none();
    [[nodiscard]] static ZlvRouteTransition slideFromRight(const QEasingCurve &curve = ease(),
                                                           int durationMs = 300);
    [[nodiscard]] static ZlvRouteTransition fade(int durationMs = 300, const QEasingCurve &curve = ease());

    Kind kind = Kind::slideFromRight;
    QEasingCurve curve = ease();
    int durationMs = 300;
};
