#pragma once

#include "platform/core/zlvjson.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"

#include <QString>
#include <memory>
#include <optional>

// One goods category of "chantCategoryList" (the mall's tabs and a category's sub-categories).
// Every key is required.
struct ZlvMallHomeNaviModel {
    QString cateId; // a whole number in decimal digits, as text
    QString name;
    QString imagePath;

    [[nodiscard]] static std::optional<ZlvMallHomeNaviModel> fromJson(const ZlvJson &json);
    // {"cateId", "name", "imagePath"}, in this order.
    [[nodiscard]] ZlvJson toJson() const;
    // id cateId, name, image imagePath.
    [[nodiscard]] std::shared_ptr<ZLVMallHomeItem> mallHomeItem(bool selected) const;
};
