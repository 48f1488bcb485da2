#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodelbase.h"

#include <vector>

// The typed layer of a section view model: its cards, of one card type, in display order. It
// keeps the kind tag of ZLVGlobalSectionViewModelBase (the same class, with a card type); each
// section class derived from it reports its own.
template <typename Item> class ZLVGlobalSectionViewModel : public ZLVGlobalSectionViewModelBase {
public:
    using ItemType = Item;
    using ZLVGlobalSectionViewModelBase::ZLVGlobalSectionViewModelBase;

    [[nodiscard]] std::vector<Item> &items() { return m_items; }
    [[nodiscard]] const std::vector<Item> &items() const { return m_items; }
    [[nodiscard]] qsizetype itemCount() const override { return static_cast<qsizetype>(m_items.size()); }

private:
    std::vector<Item> m_items;
};
