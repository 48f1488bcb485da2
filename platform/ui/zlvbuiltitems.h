#pragma once

#include <QPointer>
#include <QWidget>

#include <map>

// The widgets a list made for its entries near the view, by entry index (a null one where the
// entry has no widget). A dropped widget is hidden at once and deleted after this turn: the event
// that dropped it (a scroll, a tap that replaced the entries) may be its own.
class ZlvBuiltItems final {
public:
    using Map = std::map<int, QPointer<QWidget>>;

    ZlvBuiltItems() = default;
    ~ZlvBuiltItems();
    ZlvBuiltItems(const ZlvBuiltItems &) = delete;
    ZlvBuiltItems &operator=(const ZlvBuiltItems &) = delete;

    [[nodiscard]] const Map &items() const { return m_items; }
    [[nodiscard]] bool has(int index) const { return m_items.count(index) > 0; }
    // The entry's widget, or nullptr.
    [[nodiscard]] QWidget *at(int index) const;
    // How many entries have a widget now.
    [[nodiscard]] int widgetCount() const;

    void add(int index, QWidget *item) { m_items.emplace(index, item); }
    // Drops every entry outside first..last (all of them when last < first).
    void keepOnly(int first, int last);
    void dropAll();

private:
    Map m_items;
};
