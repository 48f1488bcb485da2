#pragma once

#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodelitem.h"

#include <functional>
#include <optional>

// One completed choice of the art filter panel: a category (or sub-category chip), a distance
// chip and a sort entry, each possibly absent.
struct ZLVArtSelection {
    std::optional<ZLVArtCategoryWidgetViewModelItem> allCategoryItem;
    std::optional<ZLVArtCategoryWidgetViewModelItem> locationItem;
    std::optional<ZLVArtCategoryWidgetViewModelItem> sortItem;
};

// How the panel hands a completed choice to the search page.
using ZLVArtSelectedCallback = std::function<void(const ZLVArtSelection &selection)>;
