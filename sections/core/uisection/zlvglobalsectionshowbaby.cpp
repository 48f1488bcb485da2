/*
 * Lays out a titled strip of cards, each with a cover, an avatar, an author name and a like count.
 * The strip calls BabyShowContant with an item's index resolved to the item, and the finished card
 * carries its own tap handler. That handler turns the item into an address with routeFor and
 * passes it to the method channel. The like area sits inside the card but has a separate handler,
 * so a tap there writes a log line and does not open the work.
 */
#include "sections/core/uisection/zlvglobalsectionshowbaby.h"

#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvurlencoding.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnetworkimage.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The view model must not be null, as the title and the items are read from it here.
ZLVGlobalSectionShowBaby::ZLVGlobalSectionShowBaby(
    std::shared_ptr<ZLVGlobalSectionShowBabyViewModel> viewModel, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(10, 0, 0, 0);
    header->addWidget(
        ZlvSectionText::label(m_viewModel->title().value_or(QString()), 20, Qt::white, true, this));
    header->addStretch(1);
    column->addLayout(header);
    column->addSpacing(10);

    m_strip = new ZlvHorizontalStrip(this);
    m_strip->setFixedHeight(kStripHeight);
    // The extra 20 makes room for the card's side margins of 10 each, so an item is 220 wide
    // around a cover of 200.
    m_strip->setItemExtent(kCoverWidth + 20);
    m_strip->setSpacing(15);
    m_strip->setItems(static_cast<int>(m_viewModel->items().size()), [this](int index) {
        return BabyShowContant(m_viewModel->items()[static_cast<std::size_t>(index)]);
    });
    column->addWidget(m_strip);
}

ZLVGlobalSectionShowBaby::~ZLVGlobalSectionShowBaby() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVGlobalSectionShowBaby::sectionViewModel() const {
    return m_viewModel;
}

// A missing detail id becomes an empty string, so the address then ends in "videoId=".
QString ZLVGlobalSectionShowBaby::routeFor(const BabyShowItem &item) {
    // The id comes from the server: encoded, it cannot add parameters to the address.
    return ZLVNativeRouteUtils::routePrefix() + u"babyshow/babyShowHome?videoId="_s +
           ZlvUrlEncoding::queryComponent(item.detailId.value_or(QString()));
}

// Returns a card without a parent; the caller has to adopt it. Heights fit the strip's 380: cover
// 295, gap 10, an author row as high as the 45 avatar and bottom margin 20 come to 370, which
// leaves 10 to spare.
QWidget *ZLVGlobalSectionShowBaby::BabyShowContant(const BabyShowItem &showItem) {
    auto *card = new ZlvSectionTapArea;
    card->setObjectName(u"babyShowCard"_s);
    // Items never change, so the card keeps its own copy for the tap.
    card->setOnTap([item = showItem] {
        // The skip type is logged but plays no part in the choice of route, which depends on the
        // detail id alone.
        qInfo().noquote() << u"跳转类型 showItem.skipType："_s + item.skipType.value_or(QString());
        qInfo().noquote() << u"跳转类型 showItem.detailId："_s +
                                 ZlvConsoleText::address(item.detailId.value_or(QString()));
        ZLVMethodChannel::instance().excuteJumpWithRoutePath(routeFor(item));
    });
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(10, 0, 10, 20);
    column->setSpacing(0);

    auto *cover =
        new ZlvNetworkImage(showItem.imgUrl.value_or(QString()) + ZLVSectionImages::kRecommendSuffix,
                            QString(ZLVSectionImages::kDefaultImage), card);
    cover->setFixedSize(kCoverWidth, kCoverHeight);
    cover->setFit(ZlvNetworkImage::Fit::cover);
    cover->setCornerRadius(20);
    // Lets a press on the cover reach the card, which owns the tap handler.
    cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(cover, 0, Qt::AlignLeft);
    column->addSpacing(10);

    auto *authorRow = new QWidget(card);
    // As wide as the cover, so the likes end at the cover's right edge. Avatar 45, gap 10 and a
    // name of at most 100 take 155, which leaves at least 45 for the likes.
    authorRow->setFixedWidth(kCoverWidth);
    auto *row = new QHBoxLayout(authorRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *avatar = new ZlvNetworkImage(showItem.userIcon, QString(), authorRow);
    avatar->setFixedSize(45, 45);
    avatar->setFit(ZlvNetworkImage::Fit::cover);
    avatar->setCircle(true);
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(avatar);
    row->addSpacing(10);
    auto *name = new ZlvElidedLabel(showItem.userName, authorRow);
    name->setObjectName(u"babyShowUserName"_s);
    name->setColor(Qt::white);
    ZlvSectionText::setSize(name, 16);
    // Caps the name so that a long one cannot push the likes out of the fixed row.
    name->setMaximumWidth(100);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(name);
    // Takes the free width between the name and the likes, which keeps the likes on the right.
    row->addStretch(1);

    // The heart and the count take their own taps, which open nothing.
    auto *likes = new ZlvSectionTapArea(authorRow);
    likes->setObjectName(u"babyShowLikes"_s);
    likes->setOnTap([] { qInfo().noquote() << u"clickMore--"_s; });
    auto *likesRow = new QHBoxLayout(likes);
    likesRow->setContentsMargins(0, 0, 0, 0);
    likesRow->setSpacing(2);
    likesRow->addWidget(ZlvSectionText::label(QString(QChar(0x2665)), 16, Qt::gray, false, likes));
    auto *count = ZlvSectionText::label(QString::number(showItem.likes), 14, Qt::white, false, likes);
    count->setObjectName(u"babyShowLikeCount"_s);
    likesRow->addWidget(count);
    row->addWidget(likes);
    column->addWidget(authorRow, 0, Qt::AlignLeft);
    // Gathers spare height at the bottom, so the cover and the author row stay at the top of the
    // card.
    column->addStretch(1);
    return card;
}
