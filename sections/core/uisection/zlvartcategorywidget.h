#pragma once

#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodel.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <QPointer>
#include <memory>
#include <vector>

class QPushButton;
class ZLVArtCategoryChip;
class ZlvVirtualList;

// A titled block of chips of the art filter panel. A pressed chip goes to the view model's chip
// callback, and the block shows the selection the callback has set at once. Only the chips near
// the panel's view are made.
class ZLVArtCategoryWidget final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVArtCategoryWidget"};
    static constexpr int kMinimumHeight = 50;

    explicit ZLVArtCategoryWidget(std::shared_ptr<ZLVArtCategoryWidgetViewModel> viewModel,
                                  QWidget *parent = nullptr);
    ~ZLVArtCategoryWidget() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    [[nodiscard]] ZlvVirtualList *grid() const { return m_grid; }
    // Null while the chip is not made.
    [[nodiscard]] QPushButton *chip(int index) const;

    // The block's height for `chips` chips in a window `windowWidth` wide:
    // ceil(chips / ((windowWidth - 150) / 130)) * 60 + 50, and 50 for a window not wider than 150,
    // where the formula has no sensible value.
    [[nodiscard]] static int chipBoxHeight(int chips, int windowWidth);

    // Shows the selection the chips hold now and follows the window's width.
    void rebuild() override;

private:
    // The block's height for the window's width.
    void fitHeight();
    QWidget *buildChip(int index);
    static void styleChip(ZLVArtCategoryChip *button, const ZLVArtCategoryWidgetViewModelItem &item);

    std::shared_ptr<ZLVArtCategoryWidgetViewModel> m_viewModel;
    ZlvVirtualList *m_grid = nullptr;
    // The made chips by index.
    std::vector<QPointer<ZLVArtCategoryChip>> m_chips;
};
