/*
 * Shows reservable programmes in a horizontal strip and handles two separate clicks on each card.
 * The strip calls buildCard by index, and each card built records its tag button in m_tagButtons
 * so that rebuild can restyle it later. A click on the tag starts the reservation through the
 * item, with rebuild as the callback; a click elsewhere on the card goes to openCard, which picks
 * one of three ways to open the address. Handlers look items up by index when they run, so the
 * view model's list must still contain that index.
 */
#include "sections/core/uisection/zlvsectionreserve.h"
#include "platform/core/zlvjson.h"

#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvjsontext.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "routes/zlvroutes.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvorvexmessagecenter.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The view model must not be null: the constructor and the other methods read it directly.
ZLVSectionReserve::ZLVSectionReserve(std::shared_ptr<ZLVSectionReserveViewModel> viewModel, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    const auto &theme = ZLVThemeManager::shareInstance();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(13, 0, 10, 0);
    m_title =
        ZlvSectionText::label(m_viewModel->title().value_or(QString()), 20, theme.fontColor(), true, this);
    header->addWidget(m_title);
    header->addStretch(1);
    // This section never has a more label: the right end stays empty and has no action.
    const QString more = m_viewModel->moreLabel() ? *m_viewModel->moreLabel() + u" >"_s : QString();
    header->addWidget(ZlvSectionText::label(more, 16, theme.fontColor(), false, this));
    column->addLayout(header);
    column->addSpacing(10);

    const int count = static_cast<int>(m_viewModel->items().size());
    // The slots must exist before the strip receives its builder, because buildCard writes to the
    // slot of its index. They start out null, which marks a card that has not been built.
    m_tagButtons.resize(static_cast<std::size_t>(count));
    m_strip = new ZlvHorizontalStrip(this);
    m_strip->setFixedHeight(kStripHeight);
    // One item takes 180 + 2 × 10 = 200, as the margins are part of the card widget.
    m_strip->setItemExtent(kCardWidth + 2 * kCardMargin);
    m_strip->setItems(count, [this](int index) { return buildCard(index); });
    column->addWidget(m_strip);
}

ZLVSectionReserve::~ZLVSectionReserve() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVSectionReserve::sectionViewModel() const {
    return m_viewModel;
}

// The slots are QPointers, so a button that has been destroyed along with its card also reads as
// nullptr here.
QPushButton *ZLVSectionReserve::tagButton(int index) const {
    if (index < 0 || index >= static_cast<int>(m_tagButtons.size()))
        return nullptr;
    return m_tagButtons[static_cast<std::size_t>(index)];
}

// Refreshes the section title and the tags of the cards that exist. Pictures and texts of those
// cards stay as built, and no cards are added or removed.
void ZLVSectionReserve::rebuild() {
    ZlvPlainText::setText(m_title, m_viewModel->title().value_or(QString()));
    const auto &items = m_viewModel->items();
    // Both sizes limit the loop, since the slots were counted at construction and the list may
    // have changed: 5 slots and 3 items restyle at most the first 3.
    for (std::size_t i = 0; i < m_tagButtons.size() && i < items.size(); ++i) {
        // Cards that are not built are skipped; buildCard reads the current item when their turn
        // comes.
        if (QPushButton *button = m_tagButtons[i])
            styleTag(button, items[i]);
    }
}

// The index must lie within both the item list and m_tagButtons. The card is returned without a
// parent for the strip to place.
QWidget *ZLVSectionReserve::buildCard(int index) {
    const auto &theme = ZLVThemeManager::shareInstance();
    const ZLVSectionReserveItem &item = m_viewModel->items()[static_cast<std::size_t>(index)];

    auto *card = new ZlvSectionTapArea;
    card->setObjectName(u"reserveCard"_s);
    card->setOnTap([this, index] { openCard(m_viewModel->items()[static_cast<std::size_t>(index)]); });
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(kCardMargin, 0, kCardMargin, 0);
    column->setSpacing(0);

    auto *picture = new ZlvNetworkImage(item.imgUrl.value_or(QString()) + ZLVSectionImages::kRecommendSuffix,
                                        QString(ZLVSectionImages::kDefaultImage), card);
    picture->setFit(ZlvNetworkImage::Fit::fitWidth);
    picture->setCornerRadius(10);
    // Lets clicks on the picture reach the card's tap area.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture takes the height the rest leaves: 335 less 10 + 5 + 10 of gaps and 30 for the
    // button is 280, less the two text lines.
    column->addWidget(picture, 1);
    column->addSpacing(10);
    column->addWidget(
        ZlvSectionText::label(item.itemTitle.value_or(QString()), 16, theme.fontColor(), false, card));
    column->addSpacing(5);
    column->addWidget(
        ZlvSectionText::label(item.itemDesc.value_or(QString()), 14, theme.fontDetailColor(), false, card));
    column->addSpacing(10);

    // The button handles its own left clicks, so pressing the tag does not also run the card's
    // open action.
    auto *button = new QPushButton(card);
    button->setObjectName(u"reserveTag"_s);
    button->setFixedSize(90, 30);
    button->setCursor(Qt::PointingHandCursor);
    styleTag(button, item);
    connect(button, &QPushButton::clicked, this, [this, index] { pressTag(index); });
    column->addWidget(button, 0, Qt::AlignLeft);
    // Storing the button lets rebuild reach it; a card built again for the same index replaces the
    // old entry.
    m_tagButtons[static_cast<std::size_t>(index)] = button;
    return card;
}

// Used for new buttons and for refreshes, so both get the same look. The background runs from left
// to right: red and blue as the two tag colours give stop:0 #ff0000 and stop:1 #0000ff.
void ZLVSectionReserve::styleTag(QPushButton *button, const ZLVSectionReserveItem &item) {
    // "A&B" shows as written and installs no shortcut.
    ZlvPlainText::setText(button, item.itemTag);
    // The corner radius is clamped to half the button's height.
    button->setStyleSheet(
        u"QPushButton { border: none; border-radius: 15px; color: white; font-size: 16px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2); }"_s.arg(
            item.tagColors[0].name(), item.tagColors[1].name()));
}

void ZLVSectionReserve::pressTag(int index) {
    qInfo().noquote() << u"点击预约按钮"_s;
    // Nothing on the button changes at the press itself; the tag is redrawn when the item runs the
    // callback, which restyles every built button and not only this one.
    m_viewModel->items()[static_cast<std::size_t>(index)].excuteAddMyProgramReservation([this] { rebuild(); },
                                                                                        this);
}

void ZLVSectionReserve::openCard(const ZLVSectionReserveItem &item) {
    qInfo().noquote() << u"点击预约节目"_s;
    const QString jumpUrl = item.jumpUrl.value_or(QString());
    const std::optional<QUrl> uri = ZLVNativeRouteUtils::parseJumpUri(jumpUrl);
    if (!uri) {
        // Nothing to open: an empty or unreadable address opens no page.
        qInfo().noquote() << u"无法解析的跳转地址："_s + ZlvConsoleText::address(jumpUrl);
        return;
    }
    // The path decides between the in-app page and the video route, while the parameters go to the
    // desktop notification or the in-app page.
    const QString path = ZLVNativeRouteUtils::routeNameOf(*uri);
    const ZlvJson parameters = ZLVNativeRouteUtils::queryArgumentsOf(*uri);
    qInfo().noquote() << u"path: "_s + ZlvConsoleText::address(path);
    qInfo().noquote() << u"detailId: "_s + ZlvConsoleText::address(item.detailId.value_or(QString()));
    qInfo().noquote() << u"uri.queryParameters: "_s +
                             ZlvJsonText::compact(ZlvConsoleText::arguments(parameters));

    // The desktop test comes first, so there the address's parameters are always posted as a
    // notification, whatever the path is.
    if (isDeskTop()) {
        ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(u"kOrvex_Desktop_route_key"_s,
                                                                     parameters);
        return;
    }
    // A path the route table supports opens on the navigator found from this widget.
    if (ZLVRoutes::instance().isSupportOrvexRouteJump(path)) {
        ZLVMethodChannel::pushOnNavigator(ZlvNavigator::of(this), path, parameters);
        return;
    }
    // Any other path is handed over with the full address instead of the parsed parts; a missing
    // detail id or skip type is passed as an empty string.
    ZLVMethodChannel::instance().excuteJumpVideoPlayDetailToOrvex(this, item.detailId.value_or(QString()),
                                                                  jumpUrl, item.skipType.value_or(QString()));
}
