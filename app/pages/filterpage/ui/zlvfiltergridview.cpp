#include "app/pages/filterpage/ui/zlvfiltergridview.h"

#include "app/pages/filterpage/ui/zlvfiltergridtile.h"
#include "app/pages/filterpage/viewmodel/videolabelviewmodel.h"
#include "platform/ui/zlvfitgrid.h"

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

    m_grid = new ZlvFitGrid(this);
    m_grid->setObjectName(u"filterGrid"_s);
    m_grid->setMaxItemWidth(230);
    m_grid->setItemHeight(ZLVFilterGridTile::kHeight);
    m_grid->setSpacing(3, 0);
    column->addWidget(m_grid);

    if (m_viewModel)
        m_viewModel->addListener(this, [this] { rebuild(); });
    rebuild();
}

ZLVFilterGridView::~ZLVFilterGridView() = default;

void ZLVFilterGridView::rebuild() {
    static const std::vector<VideoItem> none;
    const std::vector<VideoItem> &items = m_viewModel ? m_viewModel->videoItems() : none;
    const std::uint64_t generation = m_viewModel ? m_viewModel->cardsGeneration() : 0;
    m_empty->setVisible(items.empty());
    m_grid->setVisible(!items.empty());

    auto tile = [this, &items](int index) -> QWidget * {
        const VideoItem item = items[std::size_t(index)];
        return new ZLVFilterGridTile(item, [this, item] {
            if (m_onTap)
                m_onTap(item);
        });
    };
    const int shown = m_grid->count();
    if (generation == m_shownGeneration && std::size_t(shown) <= items.size() && shown > 0) {
        // The same list, grown by a page: only the new cards get tiles.
        for (int index = shown; index < int(items.size()); ++index)
            m_grid->addItem(tile(index));
    } else {
        m_grid->setItems(int(items.size()), tile);
    }
    m_shownGeneration = generation;
    Q_EMIT built(m_viewModel);
}
