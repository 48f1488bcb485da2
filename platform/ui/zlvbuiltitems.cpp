/*
 * Keeps a sparse map from entry index to widget, where keepOnly is the one path by which entries
 * leave: it hides the widget, schedules its deletion, then erases the entry.
 */
#include "platform/ui/zlvbuiltitems.h"

#include <algorithm>

ZlvBuiltItems::~ZlvBuiltItems() = default;

QWidget *ZlvBuiltItems::at(int index) const {
    const auto found = m_items.find(index);
    return found == m_items.end() ? nullptr : found->second.data();
}

int ZlvBuiltItems::widgetCount() const {
    return int(
        std::count_if(m_items.begin(), m_items.end(), [](const auto &entry) { return bool(entry.second); }));
}

void ZlvBuiltItems::keepOnly(int first, int last) {
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        if (QWidget *item = it->second) {
            item->hide();
            item->deleteLater();
        }
        it = m_items.erase(it);
    }
}

void ZlvBuiltItems::dropAll() {
    // No index is both at least 0 and at most -1, so nothing is kept.
    keepOnly(0, -1);
}
