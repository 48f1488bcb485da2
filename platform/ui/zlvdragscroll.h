#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QAbstractScrollArea;
class QEvent;
class QScrollBar;
class QWheelEvent;
class QWidget;

// A list moved as a hand moves paper: a drag of the left button anywhere on the list moves its
// content along the list's axis, and the drag taps nothing (the cell it started on gets its
// press taken back as a release outside it, so neither our tap widgets nor Qt's buttons fire). A
// sideways list also turns with the upright wheel of a plain mouse while it can move that way;
// at its ends the turn goes on to what lies around it, a page that scrolls down.
//
// It watches the list's viewport and every widget below it, also those the list builds later.
class ZlvDragScroll final : public QObject {
    Q_OBJECT
public:
    // Owned by `area`.
    static ZlvDragScroll *install(QAbstractScrollArea *area, Qt::Orientation axis);

    [[nodiscard]] bool isDragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZlvDragScroll(QAbstractScrollArea *area, Qt::Orientation axis);
    void watch(QWidget *widget);
    [[nodiscard]] int along(QPoint point) const;
    [[nodiscard]] QScrollBar *bar() const;
    bool turnSideways(QWheelEvent *wheel);
    void cancelPress();
    void reset();

    QAbstractScrollArea *m_area;
    Qt::Orientation m_axis;
    // The widget the press went to (the window sends it the moves and the release).
    QPointer<QWidget> m_pressed;
    QPoint m_pressAt;
    quint64 m_pressTime = 0;
    int m_startValue = 0;
    bool m_tracking = false;
    bool m_dragging = false;
    bool m_cancelling = false;
};
