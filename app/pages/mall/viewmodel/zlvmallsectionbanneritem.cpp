/*
 * Copies a mall item's name, picture and id into a banner picture's own fields.
 */
#include "app/pages/mall/viewmodel/zlvmallsectionbanneritem.h"

#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"

ZLVMallSectionBannerItem::ZLVMallSectionBannerItem(const ZLVMallHomeItem &item) {
    itemTitle = item.name;
    imgUrl = item.image;
    detailId = item.id;
    skipType = QString();
}
