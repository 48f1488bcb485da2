/*
 * Shows the view model's cards in a virtual list, or a text when there are none. Each notification
 * runs rebuild(), which either extends the list or fills it anew, depending on the cards'
 * generation. Tiles are made on demand from the cards the view model holds at that moment.
 */
#include "app/pages/filterpage/ui/zlvfiltergridview.h"

#include "app/pages/filterpage/ui/zlvfiltergridtile.h"
#include "app/pages/filterpage/viewmodel/videolabelviewmodel.h"
#include "platform/ui/zlvvirtuallist.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVFilterGridView::ZLVFilterGridView(VideoLabelViewModel *viewModel, TapHandler onTap, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_onTap(std::move(onTap)) {
    setObjectName(u"filterGridViewBody"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_empty = new QLabel(u"哎呀，暂无数据~"_s, this);
    m_empty->setObjectName(u"filterEmptyText"_s);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setFixedHeight(200);
    m_empty->setStyleSheet(u"color: white;"_s);
    column->addWidget(m_empty);

    m_grid = new ZlvVirtualList(Qt::Vertical, this);
    m_grid->setObjectName(u"filterGrid"_s);
    m_grid->setMaxItemBreadth(230);
    m_grid->setItemExtent(ZLVFilterGridTile::kHeight);
    m_grid->setSpacing(0, 3);
    column->addWidget(m_grid);

    if (m_viewModel)
        m_viewModel->addListener(this, [this] { rebuild(); });
    // The first fill does not wait for a notification. Its built signal goes out before a caller
    // can connect to it.
    rebuild();
}

ZLVFilterGridView::~ZLVFilterGridView() = default;

void ZLVFilterGridView::rebuild() {
    static const std::vector<VideoItem> none;
    const std::vector<VideoItem> &items = m_viewModel ? m_viewModel->videoItems() : none;
    const std::uint64_t generation = m_viewModel ? m_viewModel->cardsGeneration() : 0;
    m_empty->setVisible(items.empty());
    m_grid->setVisible(!items.empty());

    // Tiles are made later, as they come near the view: they read the view model's cards then.
    auto tile = [this](int index) -> QWidget * {
        // The cards may have shrunk, or the view model may be gone, by the time a tile is asked
        // for.
        if (!m_viewModel || std::size_t(index) >= m_viewModel->videoItems().size())
            return nullptr;
        // A copy, since the tap handler outlives this call and must not depend on the list staying
        // as it is.
        const VideoItem item = m_viewModel->videoItems()[std::size_t(index)];
        return new ZLVFilterGridTile(item, [this, item] {
            if (m_onTap)
                m_onTap(item);
        });
    };
    const int shown = m_grid->count();
    // With 20 tiles counted and 40 cards of the same generation, only the count changes. A count
    // of 0 takes the other branch even when the generations match, as on the first fill, where the
    // list still has no tile maker.
    if (generation == m_shownGeneration && std::size_t(shown) <= items.size() && shown > 0) {
        // The same list, grown by a page: the shown tiles stay.
        m_grid->setCount(int(items.size()));
    } else {
        m_grid->setItems(int(items.size()), tile);
    }
    m_shownGeneration = generation;
    Q_EMIT built(m_viewModel);
}
