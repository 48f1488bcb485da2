/*
 * Shows the view model's items as picture cards in a horizontal strip and turns a tap on a card
 * into a push of the knowledge route. The strip gets a count and a builder that makes the card for
 * an index. Each card keeps its own copy of its item, from which open() makes the route's
 * arguments.
 */
#include "sections/core/uisection/zlvtextgridwidget.h"

#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "routes/zlvmethodchannel.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVTextGridWidget::ZLVTextGridWidget(std::shared_ptr<ZLVTextGridWidgetViewModel> viewModel, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 22, 0, 0);
    column->setSpacing(0);
    m_strip = new ZlvHorizontalStrip(this);
    m_strip->setFixedHeight(kStripHeight);
    m_strip->setItemExtent(kItemWidth);
    m_strip->setSpacing(40);
    // The count is fixed here while the builder reads the list when it runs, so the list must not
    // shrink below that count.
    m_strip->setItems(static_cast<int>(m_viewModel->items().size()), [this](int index) -> QWidget * {
        const ZLVTextGridWidgetItem &item = m_viewModel->items()[static_cast<std::size_t>(index)];
        auto *card = new ZlvSectionTapArea;
        card->setObjectName(u"textGridItem"_s);
        // Captured by value: a tap opens the item the card was built with, whatever the list holds
        // by then.
        card->setOnTap([this, item] { open(item); });
        auto *layout = new QVBoxLayout(card);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *picture = new ZlvNetworkImage(item.imgUrl.value_or(QString()),
                                            QString(ZLVSectionImages::kDefaultBannerImage), card);
        picture->setFit(ZlvNetworkImage::Fit::fitHeight);
        // The picture covers the card, so it must let clicks through to the tap area.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(picture);
        return card;
    });
    column->addWidget(m_strip);
}

ZLVTextGridWidget::~ZLVTextGridWidget() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVTextGridWidget::sectionViewModel() const {
    return m_viewModel;
}

QString ZLVTextGridWidget::blockIndexOf(const QString &detailId) {
    static const QString marker = u"blockIndex="_s;
    const qsizetype at = detailId.lastIndexOf(marker);
    // "a?blockIndex=3&blockIndex=12" gives "12"; an id that ends with the marker gives an empty
    // string.
    return at < 0 ? detailId : detailId.mid(at + marker.size());
}

void ZLVTextGridWidget::open(const ZLVTextGridWidgetItem &item) {
    const ZlvJson arguments{
        {"blockIndex", blockIndexOf(item.detailId.value_or(QString())).toStdString()},
        {"title", QString(u"知识频道."_s + item.itemTitle.value_or(QString())).toStdString()},
    };
    ZLVMethodChannel::pushOnNavigator(ZlvNavigator::of(this), kKnowledgeRoute, arguments);
}
