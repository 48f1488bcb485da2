/*
 * Builds the transition presets, each starting from the struct's default values and overriding
 * what differs.
 */
#include "platform/ui/zlvroutetransition.h"

#include <QPointF>

QEasingCurve ZlvRouteTransition::ease() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment takes two control points and an end point. It starts at (0, 0) implicitly and
    // has to end at (1, 1), so that the eased progress covers the full range from 0 to 1.
    curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
    return curve;
}

ZlvRouteTransition ZlvRouteTransition::none() {
    ZlvRouteTransition transition;
    transition.kind = Kind::none;
    transition.durationMs = 0;
    return transition;
}

ZlvRouteTransition ZlvRouteTransition::slideFromRight(const QEasingCurve &curve, int durationMs) {
    ZlvRouteTransition transition;
    transition.kind = Kind::slideFromRight;
    transition.curve = curve;
    transition.durationMs = durationMs;
    return transition;
}

ZlvRouteTransition ZlvRouteTransition::fade(int durationMs, const QEasingCurve &curve) {
    ZlvRouteTransition transition;
    transition.kind = Kind::fade;
    transition.curve = curve;
    transition.durationMs = durationMs;
    return transition;
}
