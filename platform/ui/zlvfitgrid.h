#pragma once

#include "platform/ui/zlvbuiltitems.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class ZlvViewFollower;

// A grid that does not scroll and is as high as all its rows. Its column count follows the width it
// is given: either as many columns of at most the largest item width as are needed to cover the
// width (the toolkit rule: width / (largest + column spacing), rounded up, at least 1), or a fixed
// count. Items share the width evenly; their height is fixed or follows an aspect ratio.
//
// Items given by a builder are made only for the rows near what can be seen: the part of the grid
// inside the view of the nearest enclosing scroll area (or the window), plus about one view above
// and below. Rows are made as they come near and dropped when they leave, so a grid of any length
// costs the widgets of a few screens; nothing is made while the grid is hidden. Items given whole
// (addItem) follow them and are always there.
class ZlvFitGrid final : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(int index)>;

    explicit ZlvFitGrid(QWidget *parent = nullptr);
    ~ZlvFitGrid() override;

    // Column count by the largest item width (this mode is the default, at 230).
    void setMaxItemWidth(qreal width);
    // A fixed column count (at least 1).
    void setColumnCount(int columns);
    // In the largest-width mode, no item narrower than this while one column fewer avoids it (what
    // an item shows needs that much); 0 for no bound.
    void setMinItemWidth(qreal width);
    void setSpacing(qreal columnSpacing, qreal rowSpacing);
    // The row height; replaces an aspect ratio.
    void setItemHeight(qreal height);
    // Item width / item height; replaces a fixed height.
    void setAspectRatio(qreal widthOverHeight);

    // Replaces the items with `count` new ones, made by `builder` as their rows come near the view
    // (the grid owns them). An item the builder makes nothing for leaves its place empty.
    void setItems(int count, Builder builder);
    // Appends an item made by the caller (the grid owns it).
    void addItem(QWidget *item);
    void clear();
    [[nodiscard]] int count() const { return m_count + int(m_given.size()); }
    // The item's widget, or nullptr while its row is not made.
    [[nodiscard]] QWidget *itemAt(int index) const;
    // How many items given by the builder have widgets now.
    [[nodiscard]] int builtCount() const;
    // Makes the rows that came near the view and drops those that left (the grid follows its
    // view's scrolling and size by itself).
    void updateRange();

    [[nodiscard]] static int fittedColumns(qreal width, qreal maxItemWidth, qreal columnSpacing);
    [[nodiscard]] int columnsForWidth(qreal width) const;
    [[nodiscard]] qreal itemWidthForWidth(qreal width) const;
    [[nodiscard]] qreal itemHeightForWidth(qreal width) const;
    [[nodiscard]] int columnCount() const { return columnsForWidth(contentsRect().width()); }
    [[nodiscard]] QRectF itemGeometry(int index) const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void relayout();
    // Takes and shows the item without laying it out.
    void adopt(QWidget *item);
    [[nodiscard]] QRectF geometryFor(int index, qreal width) const;
    // The first and last builder item of the rows near the view; last < first when there are none.
    [[nodiscard]] std::pair<int, int> nearRange() const;

    ZlvViewFollower *m_follower;
    Builder m_builder;
    int m_count = 0;
    // Made builder items by index (a null one when the builder made nothing); only those near the view.
    ZlvBuiltItems m_built;
    std::vector<QPointer<QWidget>> m_given;
    bool m_updating = false;
    bool m_updateQueued = false;
    qreal m_maxItemWidth = 230;
    qreal m_minItemWidth = 0;
    int m_fixedColumns = 0;
    qreal m_columnSpacing = 0;
    qreal m_rowSpacing = 0;
    qreal m_itemHeight = 100;
    qreal m_aspect = 0;
};
