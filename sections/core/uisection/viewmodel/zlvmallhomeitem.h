#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One mall entry: a goods item, a category, a banner or a recommendation position. The mall pages
// create it with every field unset and fill it field by field; only `selected` changes later.
struct ZLVMallHomeItem {
    std::optional<QString> id;              // goods, category (a decimal number as text), banner or item id
    std::optional<QString> name;            // empty for recommendation positions
    std::optional<QString> desc;            // goods only
    std::optional<QString> image;           // picture address
    std::optional<double> oriPrice;         // price before reduction, goods only
    std::optional<double> perPrice;         // price to pay, goods only
    std::optional<std::int64_t> totalSales; // number sold, goods only
    bool selected = false;                  // the selected tab of a tab row

    bool operator==(const ZLVMallHomeItem &other) const = default;
};

// Mall records are shared between the mall view model that made them and the sections that show
// them, so a selection made on one is seen by the other.
using ZLVMallHomeItemList = std::vector<std::shared_ptr<ZLVMallHomeItem>>;
