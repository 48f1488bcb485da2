/*
 * Lays out a title above a row of fixed height and fills the row's strip with recommendation cards
 * on request. The strip asks itemView for a card by index; the card reports a tap through its
 * clicked signal, and the section then looks the item up again and opens its video. Subclasses
 * choose the description line count and may insert widgets into the row once this constructor has
 * finished.
 */
#include "sections/core/uisection/zlvsectionrecommendbase.h"

#include "platform/ui/zlvhorizontalstrip.h"
#include "sections/core/uisection/viewmodel/zlvsectionrecommendviewmodel.h"
#include "sections/core/uisection/zlvsectionrecommendcard.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "sections/core/uisection/zlvsectionvideojump.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVSectionRecommendBase::ZLVSectionRecommendBase(std::shared_ptr<ZLVSectionRecommendViewModel> viewModel,
                                                 int descriptionLines, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel))
    , m_descriptionLines(descriptionLines) {
    // The vertical policy holds the section at its layout's height: 10 + title + 10 + 315, so a
    // title 25 high gives 360.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_title = ZlvSectionText::label(m_viewModel ? m_viewModel->title().value_or(QString()) : QString(), 20,
                                    ZLVThemeManager::shareInstance().fontColor(), true, this);
    m_title->setObjectName(u"sectionTitle"_s);
    m_strip = new ZlvHorizontalStrip(this);
    m_strip->setObjectName(u"sectionStrip"_s);
    m_strip->setItemExtent(ZLVSectionRecommendCard::kWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(10);
    auto *header = new QHBoxLayout();
    header->setContentsMargins(13, 0, 0, 0);
    header->addWidget(m_title);
    layout->addLayout(header);
    layout->addSpacing(10);
    auto *rowHolder = new QWidget(this);
    rowHolder->setFixedHeight(kRowHeight);
    m_row = new QHBoxLayout(rowHolder);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_strip->setParent(rowHolder);
    // Stretch 1 gives the strip whatever width a subclass's widget in front of it does not use.
    m_row->addWidget(m_strip, 1);
    layout->addWidget(rowHolder);

    // Without a view model the title is empty and the strip gets no items. This comes last because
    // the builder relies on the members set above.
    if (m_viewModel)
        m_strip->setItems(int(m_viewModel->items().size()), [this](int index) { return itemView(index); });
}

ZLVSectionRecommendBase::~ZLVSectionRecommendBase() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVSectionRecommendBase::sectionViewModel() const {
    return m_viewModel;
}

QWidget *ZLVSectionRecommendBase::itemView(int index) {
    // The null check must come first, as the size is read through the pointer. An index outside
    // the list yields no card.
    if (!m_viewModel || index < 0 || std::size_t(index) >= m_viewModel->items().size())
        return nullptr;
    const ZLVSectionRecommendItem &item = m_viewModel->items().at(std::size_t(index));
    auto *card = new ZLVSectionRecommendCard(item, m_descriptionLines);
    // The handler keeps the index rather than a reference to the item, so a tap uses what the list
    // holds at that moment. With this section as context, the connection ends when the section is
    // destroyed.
    connect(card, &ZLVSectionRecommendCard::clicked, this, [this, index] {
        // The list may be shorter than when the card was built: card 4 does nothing once only four
        // items remain.
        if (std::size_t(index) >= m_viewModel->items().size())
            return;
        const ZLVSectionRecommendItem &tapped = m_viewModel->items().at(std::size_t(index));
        qInfo().noquote() << u"点击会员的精心推荐"_s;
        ZLVSectionVideoJump::open(this, tapped);
    });
    return card;
}
