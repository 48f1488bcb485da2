#pragma once

#include <QScrollArea>

class ZlvScrollBar;

// The scroll area of the program's pages and panels that scroll upright: no frame, its widget
// follows its width, nothing scrolls sideways, and the program's own thin bar (ZlvScrollBar) lies
// over its right edge in place of the style's bar with its arrow buttons. The style's bar stays
// hidden and keeps the range and value, so verticalScrollBar() works as in any scroll area.
class ZlvScrollArea final : public QScrollArea {
    Q_OBJECT
public:
    explicit ZlvScrollArea(QWidget *parent = nullptr);
    ~ZlvScrollArea() override;

    // The bar that shows.
    [[nodiscard]] ZlvScrollBar *bar() const { return m_bar; }

private:
    ZlvScrollBar *m_bar;
};
