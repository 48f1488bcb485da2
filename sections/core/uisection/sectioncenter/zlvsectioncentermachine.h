#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodelbase.h"

#include <QLatin1String>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class ZLVSectionView;

// Picks the view of a section view model by the exact text of its template key; any other key
// shows a programme grid. A view model whose class is not the one its key requires is refused
// with a console line and shown as an empty entry: the centre always returns a view.
class ZLVSectionCenterMachine final {
public:
    using Builder = std::function<ZLVSectionView *(const std::shared_ptr<ZLVGlobalSectionViewModelBase> &,
                                                   QWidget *parent)>;

    struct Row {
        QLatin1String templateKey;    // empty for the row of every other key
        QLatin1String viewClass;      // the kind tag of the view the row builds
        QLatin1String viewModelClass; // the kind tag the key requires of the view model
        // Builds the view; nullptr when the view model is not of the required class.
        Builder build;
    };

    // A new view holding `viewModel`, owned by `parent`.
    [[nodiscard]] static ZLVSectionView *
    sectionTemplateWithViewModel(const std::shared_ptr<ZLVGlobalSectionViewModelBase> &viewModel,
                                 QWidget *parent = nullptr);

    // The row that shows `templateKey`.
    [[nodiscard]] static const Row &rowFor(const QString &templateKey);

private:
    ZLVSectionCenterMachine() = delete;
};
