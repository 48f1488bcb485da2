#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

#include <QString>
#include <any>
#include <optional>

// One chip of the art filter: a distance or a category. value1 to value3 carry what the chip
// stands for (a distance in metres, or the ids of the first, second and third category level).
struct ZLVArtCategoryWidgetViewModelItem final : ZLVGlobalSectionBaseItem {
    ZLVArtCategoryWidgetViewModelItem(QString itemDesc, QString imgUrl, bool isSelected, std::any sourceModel,
                                      QString itemTitle, QString value1,
                                      std::optional<QString> value2 = std::nullopt,
                                      std::optional<QString> value3 = std::nullopt);

    QString value1;
    std::optional<QString> value2;
    std::optional<QString> value3;
    bool isSelected = false;
    // The record the chip was made from.
    std::any sourceModel;
};
