#pragma once

#include <QScrollBar>

// The scroll bar of the program's long lists: a thin rounded thumb on a clear track, darker while
// hovered or dragged, as desktop lists of the toolkit show it. It behaves as any QScrollBar (drag,
// click on the track, wheel); only its painting is its own, a few flat shapes: the style's bar
// paints gradients and bevels, which for a list that grows while it is built cost a good part of
// every frame.
class ZlvScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    static constexpr int kThickness = 10;

    explicit ZlvScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~ZlvScrollBar() override;

    [[nodiscard]] QSize sizeHint() const override;
    // Where the thumb is drawn, in the bar's coordinates (empty when there is nothing to scroll).
    [[nodiscard]] QRect thumbRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
