/*
 * Fills a chip by moving its arguments into place. The base has no constructor taking values, so
 * its texts are assigned in the body instead of the initialiser list.
 */
#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodelitem.h"

ZLVArtCategoryWidgetViewModelItem::ZLVArtCategoryWidgetViewModelItem(QString itemDesc_, QString imgUrl_,
                                                                     bool isSelected_, std::any sourceModel_,
                                                                     QString itemTitle_, QString value1_,
                                                                     std::optional<QString> value2_,
                                                                     std::optional<QString> value3_)
    : value1(std::move(value1_))
    , value2(std::move(value2_))
    , value3(std::move(value3_))
    , isSelected(isSelected_)
    , sourceModel(std::move(sourceModel_)) {
    itemDesc = std::move(itemDesc_);
    imgUrl = std::move(imgUrl_);
    itemTitle = std::move(itemTitle_);
    // Set to an empty text, whereas id, jumpUrl and detailId stay unset.
    skipType = QString();
}
