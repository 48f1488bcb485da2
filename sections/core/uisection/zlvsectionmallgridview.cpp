/*
 * Fills a fitting grid with one tile for each item of the view model. Only the picture's address
 * comes from the item. The constructor passes the grid a count and a factory that builds the tile
 * for an index, with no signals connected.
 */
#include "sections/core/uisection/zlvsectionmallgridview.h"

#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// `viewModel` has been moved from when the body runs, so m_viewModel is used there. It must not be
// null.
ZLVSectionMallGridView::ZLVSectionMallGridView(std::shared_ptr<ZLVSectionMallGridViewModel> viewModel,
                                               QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ZlvFitGrid(this);
    m_grid->setMaxItemWidth(250);
    m_grid->setSpacing(10, 10);
    m_grid->setItemHeight(250);
    // The count is fixed here, and the factory indexes the list without a check. The items must
    // therefore not become fewer while the grid can still call it.
    m_grid->setItems(static_cast<int>(m_viewModel->items().size()), [this](int index) -> QWidget * {
        // Read anew for each tile, so a tile keeps the text colour that the theme had when it was
        // made.
        const QColor textColor = ZLVThemeManager::shareInstance().fontColor();
        auto *tile = new QWidget;
        auto *layout = new QVBoxLayout(tile);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *picture = new ZlvNetworkImage(
            m_viewModel->items()[static_cast<std::size_t>(index)].imgUrl.value_or(QString()), QString(),
            tile);
        // 240 wide where the tile has the room; a narrower tile (many columns) narrows it rather
        // than cutting it off at the tile's edge.
        picture->setFixedHeight(200);
        // With the ignored width policy the picture's own size has no say: a tile 250 wide gives
        // it 240, one 180 wide gives it 180. The height stays 200 in both cases, which leaves 50
        // of the tile's 250 for the two text rows.
        picture->setMaximumWidth(240);
        picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        picture->setFit(ZlvNetworkImage::Fit::fitWidth);
        layout->addWidget(picture);
        // The captions are fixed texts, whatever the item holds.
        const auto caption = [tile, textColor](const QString &text) {
            return ZlvSectionText::label(text, 14, textColor, false, tile);
        };
        layout->addWidget(caption(u"data"_s));
        auto *prices = new QHBoxLayout;
        prices->addWidget(caption(u"￥20"_s));
        prices->addStretch(1);
        prices->addWidget(caption(u"￥20"_s));
        layout->addLayout(prices);
        // Takes up the height left over, so the text rows stay close under the picture.
        layout->addStretch(1);
        return tile;
    });
    column->addWidget(m_grid);
}

ZLVSectionMallGridView::~ZLVSectionMallGridView() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVSectionMallGridView::sectionViewModel() const {
    return m_viewModel;
}
