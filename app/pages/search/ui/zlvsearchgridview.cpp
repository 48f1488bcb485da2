/*
 * Shows two card grids with a heading between them, both fed by one SearchGridViewViewModel that
 * the widget creates. Each notification of that view model runs rebuild(), which sets the height
 * of each box and gives its grid a count and a function that makes a card on request. A tap on a
 * card goes back to the view model as the card's index.
 */
#include "app/pages/search/ui/zlvsearchgridview.h"

#include "app/pages/search/ui/zlvsearchgridcard.h"
#include "app/pages/search/viewmodel/searchgridviewviewmodel.h"
#include "platform/ui/zlvvirtuallist.h"

#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Both grids take their columns, row spacing and card height from the constants the view model
// computes its heights with, so the rows laid out here fit the box heights set in rebuild().
ZlvVirtualList *cardGrid(QWidget *box) {
    auto *grid = new ZlvVirtualList(Qt::Vertical, box);
    grid->setColumns(SearchGridViewViewModel::kColumns);
    grid->setSpacing(SearchGridViewViewModel::kRowSpacing, 10);
    grid->setItemExtent(SearchGridViewViewModel::kCardHeight);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Not aligned: the toolkit bounds an aligned item at 524,287 pixels, and the stretch keeps the
    // grid at the top anyway.
    layout->addWidget(grid);
    layout->addStretch(1);
    return grid;
}
} // namespace

ZLVSearchGridView::ZLVSearchGridView(ZLVSearchViewModel *searchViewModel, QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"ZLVSearchGridView"_s);
    m_viewModel = new SearchGridViewViewModel(searchViewModel, this);

    m_relationBox = new QWidget(this);
    m_relationBox->setObjectName(u"searchRelationBox"_s);
    m_relationGrid = cardGrid(m_relationBox);
    m_likeBox = new QWidget(this);
    m_likeBox->setObjectName(u"searchLikeBox"_s);
    m_likeGrid = cardGrid(m_likeBox);

    auto *heading = new QLabel(u"猜你喜欢"_s, this);
    heading->setObjectName(u"searchLikeHeading"_s);
    QFont font = heading->font();
    font.setPixelSize(16);
    font.setBold(true);
    heading->setFont(font);
    heading->setContentsMargins(10, 0, 0, 0);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_relationBox);
    column->addSpacing(20);
    column->addWidget(heading);
    column->addWidget(m_likeBox);

    m_viewModel->addListener(this, [this] { rebuild(); });
    // The view model filled its related items in its own constructor, before the listener above
    // existed, so the first display has to be asked for here.
    rebuild();
}

ZLVSearchGridView::~ZLVSearchGridView() = default;

void ZLVSearchGridView::rebuild() {
    const auto &related = m_viewModel->relationItems();
    m_relationBox->setFixedHeight(int(std::lround(m_viewModel->relationHeight())) + 20);
    // The function can run long after this call, when a card comes near the view. It therefore
    // reads the view model's list anew instead of using the reference above, and an index past the
    // end gives no card.
    m_relationGrid->setItems(int(related.size()), [this](int index) -> QWidget * {
        if (std::size_t(index) >= m_viewModel->relationItems().size())
            return nullptr;
        return new ZLVSearchGridCard(m_viewModel->relationItems()[std::size_t(index)],
                                     [this, index] { m_viewModel->clickRelationPlay(this, index); });
    });

    const auto &liked = m_viewModel->likeItems();
    m_likeBox->setFixedHeight(int(std::lround(m_viewModel->likeHeight())));
    // Works as the related grid does. Until recommendations arrive the list is empty and the grid
    // has no cards.
    m_likeGrid->setItems(int(liked.size()), [this](int index) -> QWidget * {
        if (std::size_t(index) >= m_viewModel->likeItems().size())
            return nullptr;
        return new ZLVSearchGridCard(m_viewModel->likeItems()[std::size_t(index)],
                                     [this, index] { m_viewModel->clickLikePlay(this, index); });
    });
}
