/*
 * Shows a header row above a grid of programme cards and fits both to the window. The constructor
 * only creates and connects the parts; rebuild fills them from the view model and runs again
 * whenever the window is resized. A tap on a card is traced back through its index to the item and
 * given to cardTapped, a tap on the header's link to moreTapped. The static helpers log an item
 * and open it, and use no state of the section.
 */
#include "sections/core/uisection/zlvsectionprogrammegridbase.h"

#include "platform/services/zlvconsoletext.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvsectionheaderrow.h"
#include "sections/core/uisection/zlvsectionprogrammecard.h"
#include "sections/core/uisection/zlvsectionvideojump.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVSectionProgrammeGridBase::ZLVSectionProgrammeGridBase(
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, const Look &look, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel))
    , m_look(look)
    , m_header(new ZLVSectionHeaderRow({ZLVThemeManager::shareInstance().fontColor()}, this))
    , m_grid(new ZlvFitGrid(this)) {
    // The height follows the size hint, so rebuild has to announce changes with updateGeometry.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (m_look.cardBackground) {
        // A plain QWidget does not paint its palette's window colour unless this is switched on.
        setAutoFillBackground(true);
        QPalette shade = palette();
        shade.setColor(QPalette::Window, ZLVThemeManager::shareInstance().cardBackgroundColor());
        setPalette(shade);
    }
    m_grid->setObjectName(u"sectionGrid"_s);
    m_grid->setSpacing(10, 10);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_grid);

    connect(m_header, &ZLVSectionHeaderRow::moreClicked, this, [this] { moreTapped(); });
    // With `this` as the context, Qt drops the connection when the section is destroyed, so the
    // window's signal cannot reach a dead one.
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { rebuild(); });
}

ZLVSectionProgrammeGridBase::~ZLVSectionProgrammeGridBase() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVSectionProgrammeGridBase::sectionViewModel() const {
    return m_viewModel;
}

// Can be called repeatedly. Without a view model the section hides itself and leaves the parts
// untouched.
void ZLVSectionProgrammeGridBase::rebuild() {
    if (!m_viewModel) {
        hide();
        return;
    }
    const QSize window = ZlvWindow::size();
    // Has to come before columnCount, so that the columns are asked for with the current window
    // size in place.
    m_viewModel->initScreenSize(window);
    const int columns = m_viewModel->columnCount();
    // A window 1200 wide with 4 columns gives cards of 300. A column count below 1 falls back to
    // 230 and avoids the division by zero.
    m_cardWidth = columns < 1 ? 230.0 : qreal(window.width()) / columns;

    m_header->setContent(m_viewModel->title(), m_viewModel->labelImage(),
                         m_look.moreLink ? m_viewModel->moreLabel() : std::nullopt);
    // Gets the view model's own label even when the look has no link. The row therefore still
    // appears with its title alone, while setContent above hides the link.
    m_header->showWhenComplete(m_viewModel->title(), m_viewModel->moreLabel());

    m_grid->setMaxItemWidth(m_cardWidth);
    m_grid->setItemHeight(tileHeight(m_cardWidth, window));
    // Mall records are no programme cards: such a view model shows nothing here.
    const int shown = qBound(0, m_viewModel->itemsLength(), int(m_viewModel->items().size()));
    // The number shown is the announced length limited to the items present: 12 announced with 5
    // present gives 5. While it stays the same, a resize keeps the existing cards and their loaded
    // covers and changes only the tile size.
    if (m_grid->count() != shown) {
        m_grid->setItems(shown, [this](int index) -> QWidget * {
            const ZLVSectionProgrammeItem &item = m_viewModel->items().at(std::size_t(index));
            auto *card = new ZLVSectionProgrammeCard(item, m_look.placeholder, m_look.fit);
            // Captures the index instead of the item, whose reference could dangle once the list
            // changes. The range is checked again at the tap, because the list may be shorter by
            // then.
            connect(card, &ZLVSectionProgrammeCard::clicked, this, [this, index] {
                if (std::size_t(index) < m_viewModel->items().size())
                    cardTapped(m_viewModel->items().at(std::size_t(index)));
            });
            return card;
        });
    }
    updateGeometry();
}

// Null when the grid has no widget at `index`, as qobject_cast passes null through.
ZLVSectionProgrammeCard *ZLVSectionProgrammeGridBase::cardAt(int index) const {
    return qobject_cast<ZLVSectionProgrammeCard *>(m_grid->itemAt(index));
}

// `withDetailId` decides only about the third line; unset fields print as empty text.
void ZLVSectionProgrammeGridBase::printCardTap(const ZLVSectionProgrammeItem &item, bool withDetailId) {
    qInfo().noquote() << u"点击了："_s + item.itemTitle.value_or(QString());
    qInfo().noquote() << u"点击了："_s + item.skipType.value_or(QString());
    if (withDetailId)
        qInfo().noquote() << u"点击了item.detailId!："_s +
                                 ZlvConsoleText::address(item.detailId.value_or(QString()));
}

// Logs first, then opens. `withDetailId` affects the log alone, and the jump gets the whole item
// either way.
void ZLVSectionProgrammeGridBase::openCard(QWidget *context, const ZLVSectionProgrammeItem &item,
                                           bool withDetailId) {
    printCardTap(item, withDetailId);
    ZLVSectionVideoJump::open(context, item);
}
