#pragma once

#include "app/pages/art/viewmodel/zlvartselection.h"
#include "platform/core/zlvjson.h"
#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodel.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The right side of the art filter panel: the chip sections of the chosen category, the distance
// chips, and the chosen sort entry. Every completed choice goes to selectedCallback together with
// what is selected in the other two kinds.
class ZLVArtSubCategoryRigthViewModel final : public QObject {
    Q_OBJECT
public:
    using Item = ZLVArtCategoryWidgetViewModelItem;
    using Section = std::shared_ptr<ZLVArtCategoryWidgetViewModel>;
    using Sections = std::vector<Section>;

    explicit ZLVArtSubCategoryRigthViewModel(QObject *parent = nullptr);
    ~ZLVArtSubCategoryRigthViewModel() override;

    // Loads the sub-categories of a first-level category entry. A category without any is
    // reported at once; only the answer of the latest call applies.
    void fetchKArtCategorySubList(const Item &entry);
    // Shows the distance chips: the ones built before unless `refresh`, else new ones when `entry`
    // is the "附近" entry (an empty value1), else nothing.
    void fetchLocationSubCategoryList(bool refresh, const Item *entry);
    // Takes a sort entry as the sort choice and reports at once.
    void fetchKArtSortCategory(const Item &entry);
    void clearRigthWidget();

    // The first selected chip over all sections, in order.
    [[nodiscard]] static std::optional<Item> selectedItem(const Sections &sections);

    // Makes the panel rebuild; set by the owner.
    std::function<void()> refreshCallback;
    Sections showSections;
    Sections subCategorySections;
    Sections locationSections;
    Sections sortSections;
    ZLVArtSelectedCallback selectedCallback;

private:
    void refresh() const;
    void report(std::optional<Item> allCategoryItem, std::optional<Item> locationItem,
                std::optional<Item> sortItem) const;
    // The category part of a distance or sort report: the chosen sub-category chip, else a
    // category without sub-categories chosen before.
    [[nodiscard]] std::optional<Item> chosenCategory() const;
    void selectSubCategory(Item &item);
    void selectDistance(Item &item);

    std::optional<Item> m_categoryWithoutSubList;
    std::uint64_t m_subListRequest = 0;
};
