/*
 * Builds a section of small picture-and-caption tiles, as a horizontal strip in list mode and as a
 * grid otherwise. Both modes share buildTile and differ in the measures they pass and in the press
 * handler that the gridMode flag selects. A press first tries the in-program jump borrowed from
 * ZLVGlobalSectionTemplateActivityArea; when that does not apply, the grid pushes the player route
 * itself and the strip calls the native bridge. Only the grid depends on the window's width, so
 * only it listens for resizes.
 */
#include "sections/core/uisection/zlvglobalsectionaeractivityarea.h"

#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvwindow.h"
#include "routes/zlvglobalconfig.h"
#include "routes/zlvmethodchannel.h"
#include "sections/core/uisection/zlvglobalsectiontemplateactivityarea.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The view model must not be null: its items are counted right away, and the tiles and press
// handlers keep reading from it.
ZLVGlobalSectionAerActivityArea::ZLVGlobalSectionAerActivityArea(
    std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel> viewModel, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const int count = static_cast<int>(m_viewModel->items().size());
    // Any show type other than list ends up as a grid.
    if (m_viewModel->showTypeValue() == ShowType::list) {
        m_strip = new ZlvHorizontalStrip(this);
        m_strip->setFixedHeight(kListHeight);
        m_strip->setItemExtent(kListItemWidth);
        m_strip->setItems(count, [this](int index) { return _buildItemWidget2(index); });
        column->addWidget(m_strip);
    } else {
        m_grid = new ZlvFitGrid(this);
        m_grid->setSpacing(0, 0);
        m_grid->setItemHeight(kGridRowHeight);
        m_grid->setItems(count, [this](int index) { return _buildItemWidget(index); });
        column->addWidget(m_grid);
        connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { rebuild(); });
    }
    // Gives the grid its first tile width, before any resize has happened; in list mode it does
    // nothing.
    rebuild();
}

ZLVGlobalSectionAerActivityArea::~ZLVGlobalSectionAerActivityArea() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVGlobalSectionAerActivityArea::sectionViewModel() const {
    return m_viewModel;
}

double ZLVGlobalSectionAerActivityArea::gridTileMaxWidth(int windowWidth, int columns) {
    return ZLVGlobalSectionTemplateActivityArea::gridTileMaxWidth(windowWidth, columns);
}

void ZLVGlobalSectionAerActivityArea::rebuild() {
    // A window 1200 wide with 5 columns allows tiles up to 240 wide.
    if (m_grid)
        m_grid->setMaxItemWidth(gridTileMaxWidth(ZlvWindow::size().width(), m_viewModel->columns()));
}

QWidget *ZLVGlobalSectionAerActivityArea::_buildItemWidget(int index) {
    return buildTile(index, 40, 35, 15, 18, true);
}

// In a strip item 95 wide, the 40 wide picture and the zero gap leave 55 for the caption.
QWidget *ZLVGlobalSectionAerActivityArea::_buildItemWidget2(int index) {
    return buildTile(index, 40, 6, 0, 16, false);
}

// The index must be a place in the view model's items, which holds for the counts given to the
// strip and the grid. The tile is created without a parent, so whoever asks for it has to adopt
// it.
QWidget *ZLVGlobalSectionAerActivityArea::buildTile(int index, int pictureWidth, qreal pictureRadius, int gap,
                                                    qreal captionSize, bool gridMode) {
    const auto &theme = ZLVThemeManager::shareInstance();
    const ZLVGlobalSectionActivityAreaItem &item = m_viewModel->items()[std::size_t(index)];
    // The tap area takes the clicks; the card it holds paints and passes them on.
    auto *tile = new ZlvSectionTapArea;
    tile->setObjectName(gridMode ? u"aerActivityGridItem"_s : u"aerActivityListItem"_s);
    auto *fill = new QVBoxLayout(tile);
    fill->setContentsMargins(0, 0, 0, 0);
    auto *box = new ZlvCardBox(theme.cardBackgroundColor(), 0, tile);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    fill->addWidget(box);
    // Keeps the index and looks the item up again at the press. The tile itself goes along as the
    // cell, because the navigator is searched for from there.
    tile->setOnTap([this, tile, index, gridMode] {
        const ZLVGlobalSectionActivityAreaItem &pressed = m_viewModel->items()[std::size_t(index)];
        if (gridMode)
            pressGridItem(tile, pressed);
        else
            pressListItem(tile, pressed);
    });
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // This stretch and the equal one after the caption keep the picture and its text centred
    // together in the tile.
    row->addStretch(1);
    auto *picture = new ZlvNetworkImage(item.imgUrl.value_or(QString()), QString(), box);
    picture->setFixedSize(pictureWidth, pictureWidth);
    picture->setFit(ZlvNetworkImage::Fit::fitWidth);
    picture->setCornerRadius(pictureRadius);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(picture);
    row->addSpacing(gap);
    row->addWidget(
        ZlvSectionText::label(item.itemTitle.value_or(QString()), captionSize, theme.fontColor(), true, box));
    row->addStretch(1);
    return tile;
}

// Tries the in-program jump, then settles the target, then the argument name, and pushes the
// player page only when all of these are known. For a knowledge item with detail id "" and jump
// URL "v7", the pushed arguments are {"itemId": "v7"}.
void ZLVGlobalSectionAerActivityArea::pressGridItem(QWidget *cell,
                                                    const ZLVGlobalSectionActivityAreaItem &item) {
    if (ZLVGlobalSectionTemplateActivityArea::jumpInsideProgram(cell, item))
        return;
    // Without a detail id there is nothing to open.
    if (!item.detailId)
        return;
    // A detail id that is set but empty passes the check above and is replaced by the jump URL,
    // which may itself be unset.
    const std::optional<QString> target = !item.detailId->isEmpty() ? item.detailId : item.jumpUrl;
    if (!target)
        return;
    const kZLVGlobalJumpType type = zlvroutes::ZLVGlobalConfig::sharedInstance().videoPlayType(item.skipType);
    // Stays null for any type the player page has no argument name for, which the check below uses
    // to stop.
    const char *key = nullptr;
    if (type == kZLVGlobalJumpType::kKnowledge)
        key = "itemId";
    else if (type == kZLVGlobalJumpType::kProgram)
        key = "videoId";
    // An item of the in-program jump type without a jump URL also ends here, since
    // jumpInsideProgram has turned it down.
    if (!key) {
        qInfo().noquote() << u"跳转类型错误"_s;
        return;
    }
    ZLVMethodChannel::pushOnNavigator(ZlvNavigator::of(cell), kPlayerRoute,
                                      ZlvJson{{key, target->toStdString()}});
}

void ZLVGlobalSectionAerActivityArea::pressListItem(QWidget *cell,
                                                    const ZLVGlobalSectionActivityAreaItem &item) {
    if (ZLVGlobalSectionTemplateActivityArea::jumpInsideProgram(cell, item))
        return;
    // Stricter than the grid: both values must be set, though either may be empty. The grid
    // manages without a jump URL when the detail id has text.
    if (!item.detailId || !item.jumpUrl)
        return;
    ZLVMethodChannel::instance().excuteJumpVideoPlayDetailToOrvex(cell, *item.detailId, *item.jumpUrl,
                                                                  item.skipType.value_or(QString()));
}
