#include "sections/core/uisection/sectioncenter/zlvsectioncentermachine.h"

#include "sections/core/uisection/viewmodel/zlvarttrainingtitlewidgetviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionadviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionbannerviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionartprogrammeviewmodel.h"
#include "sections/core/uisection/zlvarttrainingtitlewidget.h"
#include "sections/core/uisection/zlvglobalsectionad.h"
#include "sections/core/uisection/zlvglobalsectionaeractivityarea.h"
#include "sections/core/uisection/zlvglobalsectiontemplatebanner.h"
#include "sections/core/uisection/zlvglobalsectiontemplateprogramme.h"
#include "sections/core/uisection/zlvsectionartprogramme.h"
#include "sections/core/uisection/zlvsectionspacer.h"

#include <QDebug>
#include <array>

namespace {
using Row = ZLVSectionCenterMachine::Row;

// A real row: the view of `View` holding the view model when it is a `ViewModel`.
template <typename View, typename ViewModel> ZLVSectionCenterMachine::Builder sectionOf() {
    return [](const std::shared_ptr<ZLVGlobalSectionViewModelBase> &viewModel,
              QWidget *parent) -> ZLVSectionView * {
        auto typed = std::dynamic_pointer_cast<ViewModel>(viewModel);
        return typed ? new View(typed, parent) : nullptr;
    };
}

const std::array<Row, 6> &keyedRows() {
    static const std::array<Row, 6> rows{{
        {QLatin1String("NEW_APP_HOME_BANNER"), QLatin1String("ZLVGlobalSectionTemplateBanner"),
         QLatin1String("ZLVGlobalSectionBannerViewModel"),
         sectionOf<ZLVGlobalSectionTemplateBanner, ZLVGlobalSectionBannerViewModel>()},
        {QLatin1String("NEW_APP_HOME_NAV_ICON"), QLatin1String("ZLVGlobalSectionAerActivityArea"),
         QLatin1String("ZLVGlobalSectionActivityAreaViewModel"),
         sectionOf<ZLVGlobalSectionAerActivityArea, ZLVGlobalSectionActivityAreaViewModel>()},
        {QLatin1String("NEW_APP_HOME_ZLV_ZP"), QLatin1String("ZLVGlobalSectionTemplateProgramme"),
         QLatin1String("ZLVGlobalSectionTemplateProgrammeViewModel"),
         sectionOf<ZLVGlobalSectionTemplateProgramme, ZLVGlobalSectionTemplateProgrammeViewModel>()},
        {QLatin1String("NEW_APP_HOME_AD1"), QLatin1String("ZLVGlobalSectionAd"),
         QLatin1String("ZLVGlobalSectionAdViewModel"),
         sectionOf<ZLVGlobalSectionAd, ZLVGlobalSectionAdViewModel>()},
        {QLatin1String("KSECTION_ARTPROGRAMMETYPE"), QLatin1String("ZLVSectionArtProgramme"),
         QLatin1String("ZLVSectionArtProgrammeViewModel"),
         sectionOf<ZLVSectionArtProgramme, ZLVSectionArtProgrammeViewModel>()},
        {QLatin1String("ZLVArtTrainingTitleWidgetViewModel"), QLatin1String("ZLVArtTrainingTitleWidget"),
         QLatin1String("ZLVArtTrainingTitleWidgetViewModel"),
         sectionOf<ZLVArtTrainingTitleWidget, ZLVArtTrainingTitleWidgetViewModel>()},
    }};
    return rows;
}

const Row &fallbackRow() {
    static const Row row{
        QLatin1String(), QLatin1String("ZLVGlobalSectionTemplateProgramme"),
        QLatin1String("ZLVGlobalSectionTemplateProgrammeViewModel"),
        sectionOf<ZLVGlobalSectionTemplateProgramme, ZLVGlobalSectionTemplateProgrammeViewModel>()};
    return row;
}
} // namespace

const Row &ZLVSectionCenterMachine::rowFor(const QString &templateKey) {
    for (const Row &row : keyedRows()) {
        if (templateKey == row.templateKey)
            return row;
    }
    return fallbackRow();
}

ZLVSectionView *ZLVSectionCenterMachine::sectionTemplateWithViewModel(
    const std::shared_ptr<ZLVGlobalSectionViewModelBase> &viewModel, QWidget *parent) {
    if (!viewModel) {
        qInfo().noquote() << QStringLiteral("sectionTemplateWithViewModel: no view model, nothing shown");
        return new ZLVSectionSpacer(0, parent);
    }
    const Row &row = rowFor(viewModel->templateKey());
    // The kind tag names the exact class; the row's builder checks the type again before use.
    ZLVSectionView *view =
        viewModel->kindTag() == row.viewModelClass ? row.build(viewModel, parent) : nullptr;
    if (view)
        return view;
    qInfo().noquote() << QStringLiteral("sectionTemplateWithViewModel: \"%1\" needs %2, got %3; not shown")
                             .arg(viewModel->templateKey(), row.viewModelClass, viewModel->kindTag());
    return new ZLVSectionSpacer(0, parent);
}
