#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// A grid that does not scroll and is as high as its rows. Its column count follows the width it
// is given: either as many columns of at most the largest item width as are needed to cover the
// width (the toolkit rule: width / (largest + column spacing), rounded up, at least 1), or a fixed
// count. Items share the width evenly; their height is fixed or follows an aspect ratio.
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

    // Replaces the items with `count` new ones made by `builder` (the grid owns them).
    void setItems(int count, const Builder &builder);
    void addItem(QWidget *item);
    void clear();
    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] QWidget *itemAt(int index) const;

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

private:
    void relayout();
    // Takes and shows the item without laying it out.
    void adopt(QWidget *item);
    [[nodiscard]] QRectF geometryFor(int index, qreal width) const;

    std::vector<QPointer<QWidget>> m_items;
    qreal m_maxItemWidth = 230;
    qreal m_minItemWidth = 0;
    int m_fixedColumns = 0;
    qreal m_columnSpacing = 0;
    qreal m_rowSpacing = 0;
    qreal m_itemHeight = 100;
    qreal m_aspect = 0;
};
