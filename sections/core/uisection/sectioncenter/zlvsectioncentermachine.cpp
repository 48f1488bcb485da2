/*
 * Chooses a view for a ready-made view model and checks that the two fit. rowFor() searches a
 * small fixed table by template key and falls back to the programme row.
 * sectionTemplateWithViewModel() then compares the view model's kind tag with the one the row
 * demands and lets the row's builder create the view. A missing, unfit or refused view model ends
 * in a spacer, so callers need no null test.
 */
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
        // The cast also accepts subclasses and gives null for a null or foreign pointer. The
        // exact-class rule is therefore kept by the tag comparison in
        // sectionTemplateWithViewModel(), not here.
        auto typed = std::dynamic_pointer_cast<ViewModel>(viewModel);
        return typed ? new View(typed, parent) : nullptr;
    };
}

// The row showing `templateKey` with `View`, for view models of class `ViewModel`.
template <typename View, typename ViewModel> Row rowOf(QLatin1String templateKey) {
    // Both tags and the builder come from the same two template arguments, so a row cannot
    // announce one class and build another.
    return {templateKey, View::kKindTag, ViewModel::kKindTag, sectionOf<View, ViewModel>()};
}

// The size must equal the number of rows written. A larger one would compile and leave blank rows,
// whose empty key matches an empty template key and whose builder is empty.
const std::array<Row, 6> &keyedRows() {
    static const std::array<Row, 6> rows{{
        rowOf<ZLVGlobalSectionTemplateBanner, ZLVGlobalSectionBannerViewModel>(
            ZLVGlobalSectionBannerViewModel::kTemplateKey),
        rowOf<ZLVGlobalSectionAerActivityArea, ZLVGlobalSectionActivityAreaViewModel>(
            ZLVGlobalSectionActivityAreaViewModel::kTemplateKey),
        rowOf<ZLVGlobalSectionTemplateProgramme, ZLVGlobalSectionTemplateProgrammeViewModel>(
            QLatin1String("NEW_APP_HOME_ZLV_ZP")),
        rowOf<ZLVGlobalSectionAd, ZLVGlobalSectionAdViewModel>(QLatin1String("NEW_APP_HOME_AD1")),
        rowOf<ZLVSectionArtProgramme, ZLVSectionArtProgrammeViewModel>(
            ZLVSectionArtProgrammeViewModel::kTemplateKey),
        rowOf<ZLVArtTrainingTitleWidget, ZLVArtTrainingTitleWidgetViewModel>(
            ZLVArtTrainingTitleWidgetViewModel::kTemplateKey),
    }};
    return rows;
}

// Kept out of keyedRows() because its empty key is not meant to be compared; it is returned when
// the search finds nothing.
const Row &fallbackRow() {
    static const Row row =
        rowOf<ZLVGlobalSectionTemplateProgramme, ZLVGlobalSectionTemplateProgrammeViewModel>(QLatin1String());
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
    // Also reached when the tags agree but the builder's cast fails; the line then names the same
    // class twice. The arguments go into one arg() call, so a "%2" inside a template key is not
    // replaced in turn.
    qInfo().noquote() << QStringLiteral("sectionTemplateWithViewModel: \"%1\" needs %2, got %3; not shown")
                             .arg(viewModel->templateKey(), row.viewModelClass, viewModel->kindTag());
    return new ZLVSectionSpacer(0, parent);
}
