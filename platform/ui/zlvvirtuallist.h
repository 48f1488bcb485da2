#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QAbstractScrollArea;

// Entries laid out one after another along an axis (in lines of several entries when it is a
// grid), as long as all of them together, that keeps widgets only for the entries near what can
// be seen: the part of it inside the view of the nearest enclosing scroll area (or the window),
// plus a margin of about one view on either side. Entries are made as they come near and dropped
// when they leave, so a list of any length costs the widgets of a few screens; an entry keeps its
// widget while it stays near. It may be the scrolled content itself or sit inside it.
// Nothing is made while the list is hidden.
class ZlvVirtualList final : public QWidget {
    Q_OBJECT
public:
    // Makes entry `index`; the list takes ownership (it reparents the widget).
    using Builder = std::function<QWidget *(int index)>;
    // The length of entry `index` along the axis, given the entries' breadth across it.
    using ExtentRule = std::function<int(int index, int breadth)>;

    explicit ZlvVirtualList(Qt::Orientation orientation = Qt::Vertical, QWidget *parent = nullptr);
    ~ZlvVirtualList() override;

    [[nodiscard]] Qt::Orientation orientation() const { return m_orientation; }

    // Replaces every entry; none is made before it comes near the view.
    void setItems(int count, Builder builder);
    // Grows or shrinks the list with the same builder; entries that stay keep their widgets.
    void setCount(int count);
    // Makes the entries that came near the view and drops those that left (it follows its view's
    // scrolling and size by itself).
    void updateRange();
    // Drops the widgets made so far and makes those near the view again (the records changed).
    void rebuild();

    // Every entry as long as `extent` (the default, 100), or each its own (a single line only).
    void setItemExtent(int extent);
    void setExtentRule(ExtentRule rule);
    // Entries per line: a fixed count, or as many of at most `breadth` as cover the breadth
    // (the toolkit rule: breadth / (largest + spacing), rounded up, at least 1).
    void setColumns(int columns);
    void setMaxItemBreadth(qreal breadth);
    void setSpacing(int along, int across = 0);
    // How far beyond the view's edges entries are made ahead of scrolling; -1 (the default) is
    // the length of the view.
    void setCacheExtent(int pixels);

    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] int builtCount() const { return int(m_built.size()); }
    // The entry's widget, or nullptr while it is not made.
    [[nodiscard]] QWidget *itemAt(int index) const;
    // The entry's place in the list.
    [[nodiscard]] QRect itemRect(int index) const;
    // Entries per line at the present breadth.
    [[nodiscard]] int columns() const;
    // The whole length along the axis, margins included, for a breadth across it.
    [[nodiscard]] int contentLength(int breadth) const;

    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    void itemBuilt(int index, QWidget *item);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] int breadth() const;
    [[nodiscard]] int columnsFor(int breadth) const;
    [[nodiscard]] int lineCount(int breadth) const;
    // Start of each line along the axis (one more than the lines: the end), without margins.
    void ensureOffsets(int breadth) const;
    [[nodiscard]] int lineStart(int line) const;
    [[nodiscard]] int lineExtent(int line) const;
    [[nodiscard]] int lineAt(int position) const;
    void relayout();
    void follow();
    void dropAll();

    Qt::Orientation m_orientation;
    Builder m_builder;
    ExtentRule m_rule;
    int m_count = 0;
    int m_extent = 100;
    int m_fixedColumns = 1;
    qreal m_maxBreadth = 0;
    int m_spacingAlong = 0;
    int m_spacingAcross = 0;
    int m_cacheExtent = -1;
    // Made entries by index; only those near the view.
    std::map<int, QPointer<QWidget>> m_built;
    QPointer<QAbstractScrollArea> m_area;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_scrolled;
    // Line starts for one breadth, kept until the entries or the breadth change.
    mutable std::vector<int> m_offsets;
    mutable int m_offsetsBreadth = -1;
    bool m_updating = false;
};
