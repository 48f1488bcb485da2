#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

struct ZLVMallHomeItem;

// One picture of a mall banner: itemTitle the name, imgUrl the picture, detailId the goods id,
// skipType ""; id, itemDesc and jumpUrl stay unset.
struct ZLVMallSectionBannerItem final : ZLVGlobalSectionBaseItem {
    explicit ZLVMallSectionBannerItem(const ZLVMallHomeItem &item);
};
