#pragma once

#include <QScrollBar>

class QAbstractScrollArea;

// The scroll bar of the program's long lists: a thin rounded thumb on a clear track, darker while
// hovered or dragged, laid over the list's right edge as desktop lists of the toolkit show it, so
// the list keeps its whole width. It behaves as any QScrollBar (drag, click on the track, wheel);
// only its painting is its own, a few flat shapes: the style's bar paints gradients and bevels,
// which for a list that grows while it is built cost a good part of every frame.
class ZlvScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    static constexpr int kThickness = 10;

    // Over the viewport's edge, or just outside it, in a band of kThickness the area keeps clear
    // beside its viewport (its viewport margins), so the bar hides nothing of the list.
    enum class Place { over, outside };

    explicit ZlvScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~ZlvScrollBar() override;

    // Lays a vertical bar over the right edge of `area` (a horizontal one over its bottom edge),
    // in place of the area's own bar of that direction (which stays hidden and keeps the range and
    // value): the two follow each other. Shown only while there is something to scroll. Over a
    // row that scrolls sideways the mouse wheel turns it sideways too.
    static ZlvScrollBar *overlay(QAbstractScrollArea *area, Qt::Orientation orientation = Qt::Vertical,
                                 Place place = Place::over);

    [[nodiscard]] QSize sizeHint() const override;
    // Where the thumb is drawn, in the bar's coordinates (empty when there is nothing to scroll).
    [[nodiscard]] QRect thumbRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeOver(const QAbstractScrollArea *area);

    Place m_place = Place::over;
};
