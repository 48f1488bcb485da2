#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionartprogrammetitleitem.h"

#include <QLatin1String>
#include <functional>
#include <memory>

// The three recommendation tabs over the art tab's organisation grid. The tabs never notify: a
// choice reaches the owner through tabCallback.
class ZLVArtTrainingTitleWidgetViewModel final
    : public ZLVGlobalSectionViewModel<ZLVSectionArtProgrammeTitleItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVArtTrainingTitleWidgetViewModel"};
    static constexpr QLatin1String kTemplateKey{"ZLVArtTrainingTitleWidgetViewModel"};

    // "推荐" (order 1, selected), "距离最近" (2), "智能排序" (3).
    [[nodiscard]] static std::shared_ptr<ZLVArtTrainingTitleWidgetViewModel> buildWithArtHome();
    ~ZLVArtTrainingTitleWidgetViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

    // Selects `item` (one of items()), unselects the others and reports it, also when it was
    // selected already.
    void clickTitleItem(ZLVSectionArtProgrammeTitleItem &item);

    // Set by the owner; unset at construction.
    std::function<void(const ZLVSectionArtProgrammeTitleItem &item)> tabCallback;

private:
    ZLVArtTrainingTitleWidgetViewModel();
};
