#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <memory>

class ZlvFitGrid;
class ZlvHorizontalStrip;

// The icon section in the art-training look (the section centre's "NEW_APP_HOME_NAV_ICON"): a
// strip of small tiles in list mode, a grid in grid mode. A press opens the art search page for
// a category, or a video: the grid mode pushes the player page itself, the list mode hands the
// card to the native bridge.
class ZLVGlobalSectionAerActivityArea final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionAerActivityArea"};
    static constexpr QLatin1String kPlayerRoute{"tv/tvPlayer"};
    static constexpr int kListHeight = 60;
    static constexpr int kListItemWidth = 95;
    static constexpr int kGridRowHeight = 70;

    explicit ZLVGlobalSectionAerActivityArea(std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel> viewModel,
                                             QWidget *parent = nullptr);
    ~ZLVGlobalSectionAerActivityArea() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    // The strip of list mode, the grid of grid mode; the other is null.
    [[nodiscard]] ZlvHorizontalStrip *strip() const { return m_strip; }
    [[nodiscard]] ZlvFitGrid *grid() const { return m_grid; }

    // The widest a grid tile may be in a window `windowWidth` wide: the same rule as the home
    // tab's icon section (ZLVGlobalSectionTemplateActivityArea::gridTileMaxWidth).
    [[nodiscard]] static double gridTileMaxWidth(int windowWidth, int columns);

    // Grid mode and list mode item views; `index` is the item's place in the view model.
    [[nodiscard]] QWidget *_buildItemWidget(int index);
    [[nodiscard]] QWidget *_buildItemWidget2(int index);

    // Follows the window's width.
    void rebuild() override;

private:
    void pressGridItem(QWidget *cell, const ZLVGlobalSectionActivityAreaItem &item);
    void pressListItem(QWidget *cell, const ZLVGlobalSectionActivityAreaItem &item);
    [[nodiscard]] QWidget *buildTile(int index, int pictureWidth, qreal pictureRadius, int gap,
                                     qreal captionSize, bool gridMode);

    std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel> m_viewModel;
    ZlvHorizontalStrip *m_strip = nullptr;
    ZlvFitGrid *m_grid = nullptr;
};
