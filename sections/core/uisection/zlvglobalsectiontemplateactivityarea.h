#pragma once

#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <memory>

class ZlvFitGrid;
class ZlvHorizontalStrip;
class ZLVGlobalSectionActivityAreaViewModel;
class ZLVSectionHeaderRow;
struct ZLVGlobalSectionActivityAreaItem;

// The home tab's icon section ("NEW_APP_HOME_NAV_ICON"): circular icons with captions, in one strip
// 110 high (list mode) or in a grid on a dark panel (grid mode). An icon of skip type "orvex"
// pushes its jump URL as a route name on the nearest navigator; any other opens like a card.
class ZLVGlobalSectionTemplateActivityArea final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionTemplateActivityArea"};
    static constexpr int kStripHeight = 110;
    static constexpr int kStripItemWidth = 80;
    static constexpr int kGridRowHeight = 125;
    // Room after the header's "more" text on the grid's panel.
    static constexpr int kPanelInset = 25;

    explicit ZLVGlobalSectionTemplateActivityArea(
        std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel> viewModel, QWidget *parent = nullptr);
    ~ZLVGlobalSectionTemplateActivityArea() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    // The grid's largest tile width follows the window.
    void rebuild() override;

    [[nodiscard]] ZLVSectionHeaderRow *header() const { return m_header; }
    // The strip in list mode, the grid in grid mode; the other is null.
    [[nodiscard]] ZlvHorizontalStrip *strip() const { return m_strip; }
    [[nodiscard]] ZlvFitGrid *grid() const { return m_grid; }

    // The widest a grid tile may be: the window width ÷ `columns`, or 100 when `columns` is 0 or less.
    [[nodiscard]] static qreal gridTileMaxWidth(int windowWidth, int columns);
    // The jump inside the program of an icon of skip type "orvex" with a jump URL, shared with the
    // art look's icon section: its jump URL pushed as a route name on the navigator nearest `cell`,
    // with {"categoryFirst": the detail id, null when unset}. False when it does not apply.
    static bool jumpInsideProgram(QWidget *cell, const ZLVGlobalSectionActivityAreaItem &item);

private:
    [[nodiscard]] QWidget *_buildItemWidget(int index);
    void itemClicked(const ZLVGlobalSectionActivityAreaItem &item);

    std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel> m_viewModel;
    ZLVSectionHeaderRow *m_header = nullptr;
    ZlvHorizontalStrip *m_strip = nullptr;
    ZlvFitGrid *m_grid = nullptr;
};
