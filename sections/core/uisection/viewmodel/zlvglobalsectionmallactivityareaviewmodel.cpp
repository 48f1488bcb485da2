/*
 * Turns the mall's categories into icon cards while the body keeps a copy of the list as given.
 */
#include "sections/core/uisection/viewmodel/zlvglobalsectionmallactivityareaviewmodel.h"

ZLVGlobalSectionMallActivityAreaViewModel::ZLVGlobalSectionMallActivityAreaViewModel(
    const ZLVMallHomeItemList &list)
    : ZLVGlobalSectionViewModel(0, kTemplateKey, list) {
    // Null entries stay in the body: five entries with one null give four icons, so indexes may
    // differ between the two.
    for (const std::shared_ptr<ZLVMallHomeItem> &source : list) {
        if (!source)
            continue;
        ZLVGlobalSectionMallActivityAreaItem item;
        item.itemTitle = source->name;
        item.itemDesc = QString();
        item.imgUrl = source->image;
        item.jumpUrl = QString();
        item.detailId = source->id;
        item.skipType = QString();
        items().push_back(std::move(item));
    }
}

ZLVGlobalSectionMallActivityAreaViewModel::~ZLVGlobalSectionMallActivityAreaViewModel() = default;
