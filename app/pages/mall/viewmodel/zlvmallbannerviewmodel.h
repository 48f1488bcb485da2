#pragma once

#include "app/pages/mall/viewmodel/zlvmallsectionbanneritem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"

#include <QLatin1String>
#include <memory>

// The banner of a mall page: one picture per mall item, in order; the list itself is the body.
class ZLVMallBannerViewModel final : public ZLVGlobalSectionViewModel<ZLVMallSectionBannerItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVMallBannerViewModel"};

    // Null entries of the list are skipped.
    [[nodiscard]] static std::shared_ptr<ZLVMallBannerViewModel> fromHome(const ZLVMallHomeItemList &list);
    ~ZLVMallBannerViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

private:
    explicit ZLVMallBannerViewModel(const ZLVMallHomeItemList &list);
};
