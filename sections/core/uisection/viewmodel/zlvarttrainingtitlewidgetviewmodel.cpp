/*
 * Provides the three fixed tabs and keeps a single one selected when a tab is pressed. The tabs
 * come from constants, so the body is empty.
 */
#include "sections/core/uisection/viewmodel/zlvarttrainingtitlewidgetviewmodel.h"

using namespace Qt::StringLiterals;

ZLVArtTrainingTitleWidgetViewModel::ZLVArtTrainingTitleWidgetViewModel()
    : ZLVGlobalSectionViewModel(0, QString(kTemplateKey), std::any()) {}

ZLVArtTrainingTitleWidgetViewModel::~ZLVArtTrainingTitleWidgetViewModel() = default;

std::shared_ptr<ZLVArtTrainingTitleWidgetViewModel> ZLVArtTrainingTitleWidgetViewModel::buildWithArtHome() {
    std::shared_ptr<ZLVArtTrainingTitleWidgetViewModel> viewModel(new ZLVArtTrainingTitleWidgetViewModel);
    viewModel->items() = {
        {u"推荐"_s, true, 1},
        {u"距离最近"_s, false, 2},
        {u"智能排序"_s, false, 3},
    };
    return viewModel;
}

void ZLVArtTrainingTitleWidgetViewModel::clickTitleItem(ZLVSectionArtProgrammeTitleItem &item) {
    // The flags are cleared first because `item` is itself one of these tabs; clearing afterwards
    // would unselect it again. The callback then sees the final state.
    for (ZLVSectionArtProgrammeTitleItem &tab : items())
        tab.isSelected = false;
    item.isSelected = true;
    if (tabCallback)
        tabCallback(item);
}
