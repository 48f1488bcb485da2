/*
 * Shows a header row above a horizontal strip of activity cards. The constructor builds both and,
 * given a view model, sets the header texts and passes the strip a callback to buildCard(). Each
 * card stacks a cover, a badge and a title bar in one grid cell, and a tap on it goes through
 * openCard() to the helper shared with the programme grids.
 */
#include "sections/core/uisection/zlvglobalsectiontemplatevipactivityprogramme.h"

#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvsectionheaderrow.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectionprogrammegridbase.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Used for the strip's item extent and for the title bar, so that the bar spans the whole card.
constexpr int kCardWidth = 240;
constexpr int kStripHeight = 150;
} // namespace

ZLVGlobalSectionTemplateVIPActivityProgramme::ZLVGlobalSectionTemplateVIPActivityProgramme(
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel))
    , m_header(new ZLVSectionHeaderRow({ZLVThemeManager::shareInstance().fontColor()}, this))
    , m_strip(new ZlvHorizontalStrip(this)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_strip);

    m_strip->setObjectName(u"sectionStrip"_s);
    m_strip->setFixedHeight(kStripHeight);
    m_strip->setItemExtent(kCardWidth);
    m_strip->setSpacing(15);
    // Header and strip exist by now, so their accessors stay valid on a hidden section.
    if (!m_viewModel) {
        hide();
        return;
    }
    m_header->setContent(m_viewModel->title(), std::nullopt, m_viewModel->moreLabel());
    m_header->showWhenComplete(m_viewModel->title(), m_viewModel->moreLabel());
    connect(m_header, &ZLVSectionHeaderRow::moreClicked, this,
            [this] { ZLVSectionHeaderRow::printMoreTap(m_viewModel->moreLabel()); });
    // No window rule here: every card is shown.
    const int shown = qBound(0, m_viewModel->itemsLength(), int(m_viewModel->items().size()));
    // The count is the view model's own length held between 0 and the number of items: a length of
    // 5 with 3 items gives 3 cards, a negative one gives none. This keeps the index in range for
    // at() in buildCard().
    m_strip->setItems(shown, [this](int index) { return buildCard(index); });
}

ZLVGlobalSectionTemplateVIPActivityProgramme::~ZLVGlobalSectionTemplateVIPActivityProgramme() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase>
ZLVGlobalSectionTemplateVIPActivityProgramme::sectionViewModel() const {
    return m_viewModel;
}

QWidget *ZLVGlobalSectionTemplateVIPActivityProgramme::buildCard(int index) {
    const ZLVSectionProgrammeItem &item = m_viewModel->items().at(std::size_t(index));
    auto *card = new ZlvSectionTapArea();
    card->setObjectName(u"vipActivityCard"_s);
    card->setCursor(Qt::PointingHandCursor);

    auto *cover = new ZlvNetworkImage(card);
    cover->setObjectName(u"cardCover"_s);
    cover->setPlaceholder(ZLVSectionImages::kDefaultImage);
    cover->setFit(ZlvNetworkImage::Fit::fill);
    cover->setCornerRadius(10);
    // The cover, badge and bar let mouse events through, so that a press on them reaches the tap
    // area beneath.
    cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Ignoring the size hint keeps a large picture from stretching the card; the cover takes the
    // room the layout gives it.
    cover->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    cover->setUrl(item.imgUrl.value_or(QString()) + ZLVSectionImages::kCardSuffix);

    QLabel *badgeText = ZlvSectionText::label(u"活动"_s, 11, Qt::white, false);
    badgeText->setObjectName(u"cardBadge"_s);
    ZlvCardBox *badge = ZlvCardBox::tag(badgeText, QColor(0xff, 0xc8, 0x47), 0, QMargins(6, 1, 6, 1), card);
    // The rounded corner repeats the cover's radius of 10, so the badge does not stick out past
    // the picture's corner.
    badge->setCornerRadii(0, 10, 0, 0);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *bar = new ZlvCardBox(QColor(0x4e, 0xb7, 0xed), 0, card);
    bar->setCornerRadii(0, 0, 10, 10);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A widget aligned in a grid cell gets its size hint instead of the cell's width, so the bar's
    // width is fixed to the card's.
    bar->setFixedSize(kCardWidth, 30);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    QLabel *title = ZlvSectionText::label(item.itemTitle.value_or(QString()), 13, Qt::white, false, bar);
    title->setObjectName(u"cardTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    barRow->addWidget(title);

    // The three share cell 0, 0. Siblings created later are drawn on top, so the cover has to be
    // made before the badge and the bar.
    auto *layers = new QGridLayout(card);
    layers->setContentsMargins(0, 0, 0, 0);
    layers->addWidget(cover, 0, 0);
    layers->addWidget(badge, 0, 0, Qt::AlignTop | Qt::AlignRight);
    layers->addWidget(bar, 0, 0, Qt::AlignBottom | Qt::AlignHCenter);

    // Captures the index and not the item, and checks it again on the tap, in case the list has
    // become shorter since the card was built.
    card->setOnTap([this, index] {
        if (std::size_t(index) < m_viewModel->items().size())
            openCard(m_viewModel->items().at(std::size_t(index)));
    });
    return card;
}

void ZLVGlobalSectionTemplateVIPActivityProgramme::openCard(const ZLVSectionProgrammeItem &item) {
    // The qualified name picks the grid base's three-argument helper; the member of the same name
    // in this class would hide it.
    ZLVSectionProgrammeGridBase::openCard(this, item, false);
}
