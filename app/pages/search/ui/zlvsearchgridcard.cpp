/*
 * Builds a video card whose tap area fills the whole widget, with the picture, title and
 * description in a column inside it. The constructor reads everything it shows from the item and
 * does not keep the item, so a changed item needs a new card.
 */
#include "app/pages/search/ui/zlvsearchgridcard.h"

#include "app/pages/search/model/searchgridviewrelationitem.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVSearchGridCard::ZLVSearchGridCard(const SearchGridViewRelationItem &item, std::function<void()> onTap,
                                     QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"searchGridCard"_s);
    auto *tap = new ZlvSectionTapArea(this);
    tap->setCursor(Qt::PointingHandCursor);
    tap->setOnTap(std::move(onTap));

    m_picture = new ZlvNetworkImage(tap);
    m_picture->setObjectName(u"searchCardPicture"_s);
    m_picture->setFixedHeight(120);
    m_picture->setMaximumWidth(230);
    // The ignored width keeps the image's own size out of the layout: the picture takes the width
    // the column offers, up to the maximum of 230.
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_picture->setFit(ZlvNetworkImage::Fit::fitWidth);
    m_picture->setPlaceholder(ZLVSectionImages::kDefaultImage);
    m_picture->setErrorImage(ZLVSectionImages::kDefaultImage);
    // Mouse events pass through the picture to the tap area under it, so a click on the picture
    // counts as a click on the card.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->setUrl(item.imgUrl.value_or(QString()) + ZLVSectionImages::kCardSuffix);

    m_title = ZlvElidedLabel::caption(item.itemTitle.value_or(QString()), 16, Qt::black, tap);
    m_title->setObjectName(u"searchCardTitle"_s);
    ZlvElidedLabel *desc = ZlvElidedLabel::caption(item.itemDesc.value_or(QString()), 13, Qt::black, tap);
    desc->setObjectName(u"searchCardDesc"_s);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(tap);
    auto *column = new QVBoxLayout(tap);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_picture);
    column->addSpacing(10);
    column->addWidget(m_title);
    column->addWidget(desc);
    // Takes the spare height, so the texts stay close under the picture.
    column->addStretch(1);
}

ZLVSearchGridCard::~ZLVSearchGridCard() = default;

QString ZLVSearchGridCard::titleText() const {
    return m_title->text();
}
