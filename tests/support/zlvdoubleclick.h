#pragma once

// A double click as the window system hands it over: press and release, the event loop runs (the
// first click may open something), then the second press and release within the double-click
// interval. Qt turns that second press into a double-click event for whatever widget lies under
// the mouse by then.
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline void zlvDoubleClick(QWidget *widget, QPoint pos = {}) {
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    const QPoint at = widget->mapTo(top, pos.isNull() ? widget->rect().center() : pos);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    // A release moves QTest's clock past the double-click interval: take that step back.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}
