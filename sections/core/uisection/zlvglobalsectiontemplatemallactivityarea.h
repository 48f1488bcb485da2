/*
 * Declares the icon grid section, which shares its view model with the caller and fills its grid
 * during construction.
 */
#pragma once

#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <memory>

class ZlvFitGrid;
class ZLVGlobalSectionMallActivityAreaViewModel;

// The mall category page's icon grid: a tap opens the mall's web goods list of that category.
class ZLVGlobalSectionTemplateMallActivityArea final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionTemplateMallActivityArea"};
    // The height of a tile row, which stays the same when the window changes.
    static constexpr int kRowHeight = 120;

    explicit ZLVGlobalSectionTemplateMallActivityArea(
        std::shared_ptr<ZLVGlobalSectionMallActivityAreaViewModel> viewModel, QWidget *parent = nullptr);
    ~ZLVGlobalSectionTemplateMallActivityArea() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    // Refits the largest tile width to the window and the view model's column count.
    void rebuild() override;

    [[nodiscard]] ZlvFitGrid *grid() const { return m_grid; }

private:
    std::shared_ptr<ZLVGlobalSectionMallActivityAreaViewModel> m_viewModel;
    // Set in the constructor with or without a view model.
    ZlvFitGrid *m_grid;
};
