#pragma once

// A double click as the window system hands it over: press and release, the event loop runs (the
// first click may open or rebuild something; `between`, when given, waits for what a person would
// see by then), then the second press and release within the double-click interval. Qt turns that
// second press into a double-click event for whatever widget lies under the mouse by then.
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>

inline void zlvDoubleClick(QWidget *widget, QPoint pos = {}, const std::function<void()> &between = {}) {
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    const QPoint at = widget->mapTo(top, pos.isNull() ? widget->rect().center() : pos);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    // A release moves QTest's clock past the double-click interval: take that step back.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
    if (between)
        between();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}
