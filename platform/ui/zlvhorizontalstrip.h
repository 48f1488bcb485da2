#pragma once

#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <vector>

// A horizontal row of equally wide items that scrolls sideways and builds each item only when it
// comes near the view (within the cache extent). Built items stay until the items are replaced.
// Items are as high as the view. Nothing is built while the strip is hidden.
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
    [[nodiscard]] int itemExtent() const { return m_extent; }
    void setSpacing(int spacing);
    [[nodiscard]] int spacing() const { return m_spacing; }
    // Room before the first and after the last item.
    void setPadding(int left, int right);
    // How far beyond the view's edges items are built ahead of scrolling.
    void setCacheExtent(int pixels);
    [[nodiscard]] int cacheExtent() const { return m_cacheExtent; }

    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] int builtCount() const;
    // The built item, or nullptr while it is not built.
    [[nodiscard]] QWidget *itemAt(int index) const;
    // The item's place on the scrolled content.
    [[nodiscard]] QRect itemRect(int index) const;
    void scrollToItem(int index);

Q_SIGNALS:
    void itemBuilt(int index, QWidget *item);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void relayout();
    void buildNearView();

    QWidget *m_content;
    Builder m_builder;
    std::vector<QPointer<QWidget>> m_items;
    int m_extent = 180;
    int m_spacing = 0;
    int m_padLeft = 0;
    int m_padRight = 0;
    int m_cacheExtent = 250;
};
