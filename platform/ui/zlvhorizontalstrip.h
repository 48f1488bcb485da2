#pragma once

#include <QScrollArea>

#include <functional>

class ZlvScrollBar;
class ZlvVirtualList;

// A horizontal row of equally wide items that scrolls sideways and keeps widgets only for the
// items near the view (within the cache extent): an item is built when it comes near and dropped
// when it leaves. Items are as high as the view. Nothing is built while the strip is hidden.
// It moves under a plain mouse too: by its upright wheel and by a drag (ZlvDragScroll).
class ZlvHorizontalStrip final : public QScrollArea {
    Q_OBJECT
public:
    // Makes item `index`; the strip takes ownership (it reparents the widget).
    using Builder = std::function<QWidget *(int index)>;

    explicit ZlvHorizontalStrip(QWidget *parent = nullptr);
    ~ZlvHorizontalStrip() override;

    // Replaces every item; none is built before it comes near the view.
    void setItems(int count, Builder builder);
    void setItemExtent(int width);
    // Each item its own width instead (given the view height).
    void setExtentRule(std::function<int(int index, int height)> rule);
    [[nodiscard]] int itemExtent() const { return m_extent; }
    // While all items fit, they share the view's width (the item extent is then their least).
    void setFillsView(bool fills);
    void setSpacing(int spacing);
    [[nodiscard]] int spacing() const { return m_spacing; }
    // Room before the first and after the last item.
    void setPadding(int left, int right);
    // How far beyond the view's edges items are built ahead of scrolling.
    void setCacheExtent(int pixels);
    [[nodiscard]] int cacheExtent() const { return m_cacheExtent; }

    [[nodiscard]] int count() const;
    [[nodiscard]] int builtCount() const;
    // The built item, or nullptr while it is not built.
    [[nodiscard]] QWidget *itemAt(int index) const;
    // The item's place on the scrolled content (a row longer than the list's kMaxLength moves its
    // items with the view: see ZlvVirtualList::itemRect).
    [[nodiscard]] QRect itemRect(int index) const;
    void scrollToItem(int index);
    // A thin bar to drag, in a band of its own under the items (the strip grows by its thickness
    // in the caller's hands): it hides no part of them.
    ZlvScrollBar *addScrollBarBelow();

Q_SIGNALS:
    void itemBuilt(int index, QWidget *item);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void relayout();

    ZlvVirtualList *m_content;
    int m_extent = 180;
    int m_spacing = 0;
    int m_padLeft = 0;
    int m_padRight = 0;
    int m_cacheExtent = 250;
    bool m_fills = false;
};
