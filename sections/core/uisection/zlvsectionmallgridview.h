/*
 * Declares a section that keeps a shared view model and the grid built from it in the constructor.
 */
#pragma once

#include "sections/core/uisection/viewmodel/zlvsectionmallgridviewmodel.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <memory>

class ZlvFitGrid;

// The mall grid: pictures with fixed captions; the tiles do not react to taps.
class ZLVSectionMallGridView final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVSectionMallGridView"};

    // `viewModel` must not be null, since its items are counted at once.
    explicit ZLVSectionMallGridView(std::shared_ptr<ZLVSectionMallGridViewModel> viewModel,
                                    QWidget *parent = nullptr);
    ~ZLVSectionMallGridView() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    [[nodiscard]] ZlvFitGrid *grid() const { return m_grid; }

private:
    // Shared, because the grid's factory still reads the items through it after the constructor's
    // caller may have let go of its own pointer.
    std::shared_ptr<ZLVSectionMallGridViewModel> m_viewModel;
    // Belongs to the Qt parent, which deletes it.
    ZlvFitGrid *m_grid = nullptr;
};
