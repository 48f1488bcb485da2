/*
 * Builds a header with icon tiles below it, either in a strip on the page or in a grid on a dark
 * panel. The constructor picks the mode once, and m_strip or m_grid stays null accordingly. A
 * tile's click goes through itemClicked, which tries jumpInsideProgram first and otherwise opens
 * the item as a video. jumpInsideProgram and gridTileMaxWidth are static because
 * ZLVGlobalSectionAerActivityArea uses them too, so a change to either affects both sections.
 */
#include "sections/core/uisection/zlvglobalsectiontemplateactivityarea.h"

#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvwindow.h"
#include "routes/zlvglobalconfig.h"
#include "routes/zlvmethodchannel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"
#include "sections/core/uisection/zlvsectionheaderrow.h"
#include "sections/core/uisection/zlvsectionicontile.h"
#include "sections/core/uisection/zlvsectionvideojump.h"
#include "uikit/utils/hexcolor.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVGlobalSectionTemplateActivityArea::ZLVGlobalSectionTemplateActivityArea(
    std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel> viewModel, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    // The fixed vertical policy holds the section at its hinted height, so a parent layout does
    // not stretch it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Without a view model the section stays hidden, and the header, strip and grid pointers all
    // stay null.
    if (!m_viewModel) {
        hide();
        return;
    }
    // Any show type other than grid gives the strip.
    const bool gridMode = m_viewModel->showTypeValue() == ShowType::grid;
    // The grid's header lies on the dark panel and needs white text; on the page the theme's font
    // colour applies.
    const QColor textColor = gridMode ? QColor(Qt::white) : ZLVThemeManager::shareInstance().fontColor();
    // On its panel the "more" text keeps clear of the rounded edge; on the page it ends where
    // every other section's does.
    m_header = new ZLVSectionHeaderRow({textColor, 20, 14, gridMode ? kPanelInset : 0}, this);
    m_header->setContent(m_viewModel->title(), std::nullopt, m_viewModel->moreLabel());
    m_header->showWhenComplete(m_viewModel->title(), m_viewModel->moreLabel());
    // The "more" text of this section opens nothing.
    connect(m_header, &ZLVSectionHeaderRow::moreClicked, this,
            [this] { ZLVSectionHeaderRow::printMoreTap(m_viewModel->moreLabel()); });
    const int count = int(m_viewModel->items().size());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The strip's items have a fixed width, so this branch returns before the resize connection
    // that the grid needs.
    if (!gridMode) {
        m_strip = new ZlvHorizontalStrip(this);
        m_strip->setObjectName(u"sectionStrip"_s);
        m_strip->setFixedHeight(kStripHeight);
        m_strip->setItemExtent(kStripItemWidth);
        m_strip->setSpacing(20);
        m_strip->setPadding(0, 0);
        m_strip->setItems(count, [this](int index) { return _buildItemWidget(index); });
        layout->addWidget(m_header);
        layout->addWidget(m_strip);
        return;
    }
    // Both ends of the gradient have the same colour, so the panel looks flat.
    auto *panel = new ZlvGradientBox(HexColor(u"#3D3D40"_s), HexColor(u"#3D3D40"_s), 7, this);
    panel->setObjectName(u"sectionPanel"_s);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header was created as a child of the section; in this mode it belongs to the panel.
    m_header->setParent(panel);
    column->addWidget(m_header);
    column->addSpacing(10);
    m_grid = new ZlvFitGrid(panel);
    m_grid->setObjectName(u"sectionGrid"_s);
    m_grid->setSpacing(10, 0);
    m_grid->setItemHeight(kGridRowHeight);
    m_grid->setItems(count, [this](int index) { return _buildItemWidget(index); });
    column->addWidget(m_grid);
    layout->addWidget(panel);
    // Sets the first tile width, since the connection below acts only on later resizes.
    rebuild();
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { rebuild(); });
}

ZLVGlobalSectionTemplateActivityArea::~ZLVGlobalSectionTemplateActivityArea() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase>
ZLVGlobalSectionTemplateActivityArea::sectionViewModel() const {
    return m_viewModel;
}

void ZLVGlobalSectionTemplateActivityArea::rebuild() {
    // A grid exists only when the constructor got a view model, so this one check covers both
    // pointers.
    if (m_grid)
        m_grid->setMaxItemWidth(gridTileMaxWidth(ZlvWindow::size().width(), m_viewModel->columns()));
}

qreal ZLVGlobalSectionTemplateActivityArea::gridTileMaxWidth(int windowWidth, int columns) {
    // The cast makes this a real division: 1000 over 3 columns gives about 333.3, not 333. The
    // test for 0 or less comes first and so prevents a division by zero.
    return columns <= 0 ? 100.0 : qreal(windowWidth) / columns;
}

QWidget *ZLVGlobalSectionTemplateActivityArea::_buildItemWidget(int index) {
    const ZLVGlobalSectionActivityAreaItem &item = m_viewModel->items().at(std::size_t(index));
    auto *tile = new ZLVSectionIconTile(item.imgUrl.value_or(QString()), item.itemTitle.value_or(QString()),
                                        ZLVThemeManager::shareInstance().fontColor());
    connect(tile, &ZLVSectionIconTile::clicked, this, [this, index] {
        // The item is looked up again at the click, and an index past the end is ignored; without
        // this test, at() would throw.
        if (std::size_t(index) < m_viewModel->items().size())
            itemClicked(m_viewModel->items().at(std::size_t(index)));
    });
    return tile;
}

// The order matters: ZLVSectionVideoJump is reached only when the in-program jump has declined the
// item.
void ZLVGlobalSectionTemplateActivityArea::itemClicked(const ZLVGlobalSectionActivityAreaItem &item) {
    qInfo().noquote() << u"-----判断是否有orvex内部跳转"_s;
    if (jumpInsideProgram(this, item))
        return;
    ZLVSectionVideoJump::open(this, item);
}

// True tells the caller that the press is dealt with and it must not open the item in another way.
// False means that nothing was pushed.
bool ZLVGlobalSectionTemplateActivityArea::jumpInsideProgram(QWidget *cell,
                                                             const ZLVGlobalSectionActivityAreaItem &item) {
    // Only an unset jump URL is turned down here; one that is set but empty still counts as
    // present.
    if (zlvroutes::ZLVGlobalConfig::sharedInstance().videoPlayType(item.skipType) !=
            kZLVGlobalJumpType::kOrvexJump ||
        !item.jumpUrl)
        return false;
    // Pushed registered or not: the home pane shows its tab pages for a name it does not know.
    const ZlvJson categoryFirst = item.detailId ? ZlvJson(item.detailId->toStdString()) : ZlvJson();
    // An item with jump URL "search" and no detail id pushes "search" with {"categoryFirst":
    // null}, so the key is there either way.
    ZLVMethodChannel::pushOnNavigator(ZlvNavigator::of(cell), *item.jumpUrl,
                                      ZlvJson{{"categoryFirst", categoryFirst}});
    return true;
}
