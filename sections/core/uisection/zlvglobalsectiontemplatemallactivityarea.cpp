/*
 * Lays out a grid of icon tiles on a plain coloured panel and sends a tap on a tile to the mall's
 * web shop. The constructor builds the panel and grid first, then, when there is a view model,
 * hands the grid a callback that makes the tile for an index. After that a window resize leads to
 * rebuild(), which changes the tile width limit and leaves the items as they are.
 */
#include "sections/core/uisection/zlvglobalsectiontemplatemallactivityarea.h"

#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionmallactivityareaviewmodel.h"
#include "sections/core/uisection/zlvglobalsectiontemplateactivityarea.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectionicontile.h"
#include "uikit/utils/zlvthememanager.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVGlobalSectionTemplateMallActivityArea::ZLVGlobalSectionTemplateMallActivityArea(
    std::shared_ptr<ZLVGlobalSectionMallActivityAreaViewModel> viewModel, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Both gradient ends get this one colour, so the panel looks flat.
    const QColor panelColor = ZLVThemeManager::shareInstance().cardBackgroundColor();
    auto *panel = new ZlvGradientBox(panelColor, panelColor, 0, this);
    panel->setObjectName(u"sectionPanel"_s);
    m_grid = new ZlvFitGrid(panel);
    m_grid->setObjectName(u"sectionGrid"_s);
    m_grid->setSpacing(10, 0);
    m_grid->setItemHeight(kRowHeight);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_grid);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    // The grid already exists here, so grid() is not null even for a section hidden for want of a
    // view model.
    if (!m_viewModel) {
        hide();
        return;
    }
    m_grid->setItems(int(m_viewModel->items().size()), [this](int index) -> QWidget * {
        const ZLVGlobalSectionMallActivityAreaItem &item = m_viewModel->items().at(std::size_t(index));
        auto *tile =
            new ZLVSectionIconTile(item.imgUrl.value_or(QString()), item.itemTitle.value_or(QString()),
                                   ZLVThemeManager::shareInstance().fontColor());
        // The tap handler keeps its own copy of the id, so a later tap does not read the item
        // again; a missing id becomes empty text.
        const QString detailId = item.detailId.value_or(QString());
        connect(tile, &ZLVSectionIconTile::clicked, this,
                [detailId] { ZLVMallWebLink::open(ZLVMallWebLink::categoryGoodsAddress(detailId)); });
        return tile;
    });
    // Sets the first width limit; later ones come from the resize signal.
    rebuild();
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { rebuild(); });
}

ZLVGlobalSectionTemplateMallActivityArea::~ZLVGlobalSectionTemplateMallActivityArea() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase>
ZLVGlobalSectionTemplateMallActivityArea::sectionViewModel() const {
    return m_viewModel;
}

void ZLVGlobalSectionTemplateMallActivityArea::rebuild() {
    // Without a view model there is no column count to work out a width from.
    if (m_viewModel)
        m_grid->setMaxItemWidth(ZLVGlobalSectionTemplateActivityArea::gridTileMaxWidth(
            ZlvWindow::size().width(), m_viewModel->columns()));
}
