#pragma once

#include "platform/ui/zlvbuiltitems.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class ZlvViewFollower;

// Entries laid out one after another along an axis (in lines of several entries when it is a
// grid), as long as all of them together, that keeps widgets only for the entries near what can
// be seen: the part of it inside the view of the nearest enclosing scroll area (or the window),
// plus a margin of about one view on either side. Entries are made as they come near and dropped
// when they leave, so a list of any length costs the widgets of a few screens; an entry keeps its
// widget while it stays near. It may be the scrolled content itself or sit inside it.
// Nothing is made while the list is hidden.
//
// The toolkit caps a widget's size, so the list itself is at most kMaxLength long. A longer list
// maps its view onto the entries: with the view at widget position s (from the first entry's
// start), it shows the entries from s × (all − view) / (kept − view) on, where "all" is the
// entries' whole length and "kept" the list's own, each whole and at its own size, side by side
// as always. The first entries show while the list's start is in the view, the last while its end
// is; in between, scrolling moves the entries (all − view) / (kept − view) times as fast.
// In a layout it takes no alignment along its axis: the toolkit bounds an aligned item far
// shorter (524,287 pixels).
class ZlvVirtualList final : public QWidget {
    Q_OBJECT
public:
    // Makes entry `index`; the list takes ownership (it reparents the widget).
    using Builder = std::function<QWidget *(int index)>;
    // The length of entry `index` along the axis, given the entries' breadth across it.
    using ExtentRule = std::function<int(int index, int breadth)>;

    // The longest the list gets along its axis: half the toolkit's widget limit, which leaves room
    // for the other sections of a page (another such list among them) in the same scrolled column.
    static constexpr int kMaxLength = 8'000'000;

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
    [[nodiscard]] int builtCount() const { return int(m_built.items().size()); }
    // The entry's widget, or nullptr while it is not made.
    [[nodiscard]] QWidget *itemAt(int index) const;
    // The entry's place in the list. Within kMaxLength it is fixed; in a longer list it is where
    // the entry is drawn for the view's present place (it moves as the view does).
    [[nodiscard]] QRect itemRect(int index) const;
    // Where the view's start must be, in the list's coordinates along the axis, for entry `index`
    // to start there: its itemRect's start within kMaxLength, in a longer list at most one
    // scrolling ratio's pixels before it (the entry then starts that little way into the view).
    [[nodiscard]] int offsetOf(int index) const;
    // Entries per line at the present breadth.
    [[nodiscard]] int columns() const;
    // The list's own length along the axis, margins included, for a breadth across it: that of
    // all the entries, at most kMaxLength.
    [[nodiscard]] int contentLength(int breadth) const;

    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    void itemBuilt(int index, QWidget *item);

protected:
    bool event(QEvent *event) override;

private:
    [[nodiscard]] int breadth() const;
    [[nodiscard]] int columnsFor(int breadth) const;
    [[nodiscard]] int lineCount(int breadth) const;
    // Start of each line along the axis (one more than the lines: the end), without margins.
    void ensureOffsets(int breadth) const;
    [[nodiscard]] qint64 lineStart(int line) const;
    [[nodiscard]] int lineExtent(int line) const;
    [[nodiscard]] int lineAt(qint64 position) const;
    // The entries' whole length, and the part of the list's own length they are laid out on
    // (both without margins).
    [[nodiscard]] qint64 entriesLength(int breadth) const;
    [[nodiscard]] qint64 keptLength(int breadth) const;
    // The contents margins at both ends along the axis.
    [[nodiscard]] int marginsAlong() const;
    // The view's start and length along the axis, in the list's coordinates from the first entry.
    [[nodiscard]] std::pair<qint64, int> viewWindow() const;
    // How far past their places in the list the entries shown from `start` on lie.
    [[nodiscard]] qint64 shiftFor(qint64 start, int view, int breadth) const;
    void relayout();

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
    ZlvBuiltItems m_built;
    ZlvViewFollower *m_follower;
    // Line starts for one breadth, kept until the entries or the breadth change.
    mutable std::vector<qint64> m_offsets;
    mutable int m_offsetsBreadth = -1;
    // The shift the made entries are placed with (0 unless the list is longer than kMaxLength).
    qint64 m_shift = 0;
    bool m_updating = false;
};
