#pragma once

// A plain mouse over a shown window, as the window system drives it: a wheel turn goes to the
// widget under the pointer and on to its parents until one takes it; a drag presses, moves and
// releases through the window, which keeps the press's widget as the target of the moves and the
// release.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace zlv::test {

// One turn of the wheel over `at` in `widget` (its middle by default): (0, -120) is a notch down,
// (-120, 0) a notch right on a wheel that tilts. True when a widget took it.
inline bool turnWheel(QWidget *widget, QPoint angle, QPoint at = QPoint(-1, -1),
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at == QPoint(-1, -1) ? widget->rect().center() : at);
    QWidget *target = window->childAt(inWindow);
    if (!target)
        target = window;
    const QPointF position = target->mapFrom(window, inWindow);
    QWheelEvent wheel(position, target->mapToGlobal(position), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
    return wheel.isAccepted();
}

// A drag of the left button from the middle of `widget` by `by`, in `steps` moves.
inline void drag(QWidget *widget, QPoint by, int steps = 8) {
    QWindow *window = widget->window()->windowHandle();
    const QPoint start = window->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, start + by * i / steps);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + by);
}

// A click in the middle of `widget`, through the window.
inline void click(QWidget *widget) {
    QWindow *window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      window->mapFromGlobal(widget->mapToGlobal(widget->rect().center())));
}

} // namespace zlv::test
