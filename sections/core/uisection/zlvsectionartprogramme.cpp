/*
 * Lays the view model's items out in a virtual grid and opens a detail route when one of them is
 * tapped. The constructor gives the grid a count and a factory; the factory turns an index into a
 * card widget, and the card's tap area leads to open, which logs the item and pushes the route
 * with its id. The items stay in the shared view model and are looked up when the grid asks for a
 * card, not when the section is built.
 */
#include "sections/core/uisection/zlvsectionartprogramme.h"

#include "platform/services/zlvconsoletext.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvvirtuallist.h"
#include "routes/zlvmethodchannel.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// `viewModel` is empty after the move, so the body reads m_viewModel. It is dereferenced here
// without a check and must not be null.
ZLVSectionArtProgramme::ZLVSectionArtProgramme(std::shared_ptr<ZLVSectionArtProgrammeViewModel> viewModel,
                                               QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ZlvVirtualList(Qt::Vertical, this);
    m_grid->setObjectName(u"artProgrammeGrid"_s);
    m_grid->setMaxItemBreadth(370);
    m_grid->setSpacing(20, 10);
    // Equals the 120 of the picture and of the dividing line in each card; change the three
    // together.
    m_grid->setItemExtent(120);
    // The count is taken once, here, while the factory reads the list at the time of each call. An
    // index past the end of a list that has shrunk since then yields null instead of an
    // out-of-range access.
    m_grid->setItems(static_cast<int>(m_viewModel->items().size()), [this](int index) -> QWidget * {
        if (static_cast<std::size_t>(index) >= m_viewModel->items().size())
            return nullptr;
        return _buildCreateProgrammCard(m_viewModel->items()[static_cast<std::size_t>(index)]);
    });
    column->addWidget(m_grid);
}

ZLVSectionArtProgramme::~ZLVSectionArtProgramme() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVSectionArtProgramme::sectionViewModel() const {
    return m_viewModel;
}

// Builds the tile without a parent, so the caller has to take ownership of it. Unset texts become
// empty strings, and the colours are those of the theme at this moment.
QWidget *ZLVSectionArtProgramme::_buildCreateProgrammCard(const ZLVSectionArtProgrammeViewModelItem &card) {
    const auto &theme = ZLVThemeManager::shareInstance();
    // The tap area takes the clicks; the card it holds paints and passes them on.
    auto *tile = new ZlvSectionTapArea;
    tile->setObjectName(u"artProgrammeCard"_s);
    // The closure holds its own copy of the item, so a tap does not depend on the view model's
    // list staying as it was.
    tile->setOnTap([this, card] { open(card); });
    auto *fill = new QVBoxLayout(tile);
    fill->setContentsMargins(0, 0, 0, 0);
    auto *box = new ZlvCardBox(theme.cardBackgroundColor(), 10, tile);
    // Qt applies this attribute to the children as well, so the dividing line lets clicks through
    // without setting it itself.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    fill->addWidget(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *logo = new ZlvNetworkImage(card.imgUrl.value_or(QString()) + ZLVSectionImages::kCardSuffix,
                                     QString(ZLVSectionImages::kDefaultImage), box);
    logo->setFixedSize(120, 120);
    logo->setFit(ZlvNetworkImage::Fit::fitWidth);
    logo->setCornerRadius(10);
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(logo);
    auto *line = new ZlvCardBox(theme.fontDetailColor(), 0, box);
    line->setFixedSize(1, 120);
    row->addWidget(line);
    row->addSpacing(10);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    texts->addSpacing(10);
    auto *name = new ZlvElidedLabel(card.itemTitle.value_or(QString()), box);
    name->setObjectName(u"artProgrammeName"_s);
    name->setMaxLines(2);
    ZlvSectionText::setSize(name, 16);
    name->setColor(theme.fontColor());
    // Picture, line and gap take 120 + 1 + 10 = 131, which leaves 239 in a card 370 wide; the name
    // still wraps or elides at 130.
    name->setMaximumWidth(130);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(name);
    texts->addSpacing(10);
    auto *category = new ZlvElidedLabel(card.itemDesc.value_or(QString()), box);
    ZlvSectionText::setSize(category, 13);
    category->setColor(theme.fontColor());
    category->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(category);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    return tile;
}

// The id goes through ZlvConsoleText before it is printed, while the route receives it unchanged.
// An item without an id still opens the route, with "id" set to an empty string.
void ZLVSectionArtProgramme::open(const ZLVSectionArtProgrammeViewModelItem &card) {
    qInfo().noquote() << u"点击了item.title："_s + card.itemTitle.value_or(QString());
    qInfo().noquote() << u"点击了item.skipType："_s + card.skipType.value_or(QString());
    qInfo().noquote() << u"点击了item.id："_s + ZlvConsoleText::address(card.id.value_or(QString()));
    ZLVMethodChannel::pushOnNavigator(ZlvNavigator::of(this), kDetailRoute,
                                      ZlvJson{{"id", card.id.value_or(QString()).toStdString()}});
}
