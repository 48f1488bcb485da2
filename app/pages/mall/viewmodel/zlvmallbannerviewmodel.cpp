/*
 * Turns each non-null mall item into a banner item, while the base class receives the list as
 * given.
 */
#include "app/pages/mall/viewmodel/zlvmallbannerviewmodel.h"

ZLVMallBannerViewModel::ZLVMallBannerViewModel(const ZLVMallHomeItemList &list)
    : ZLVGlobalSectionViewModel(0, QString(), list) {
    for (const std::shared_ptr<ZLVMallHomeItem> &item : list) {
        if (item)
            items().emplace_back(*item);
    }
}

ZLVMallBannerViewModel::~ZLVMallBannerViewModel() = default;

std::shared_ptr<ZLVMallBannerViewModel> ZLVMallBannerViewModel::fromHome(const ZLVMallHomeItemList &list) {
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<ZLVMallBannerViewModel>(new ZLVMallBannerViewModel(list));
}
