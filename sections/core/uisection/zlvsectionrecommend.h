#pragma once

#include "sections/core/uisection/zlvsectionrecommendbase.h"

#include <QLatin1String>

// The member tab's strip of new programmes ("APP_MES_NEW"); descriptions may wrap.
class ZLVSectionRecommend final : public ZLVSectionRecommendBase {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVSectionRecommend"};

    explicit ZLVSectionRecommend(std::shared_ptr<ZLVSectionRecommendViewModel> viewModel,
                                 QWidget *parent = nullptr);
    ~ZLVSectionRecommend() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
};
