/*
 * Builds one goods card from an item whose values may be missing, and reports a tap on it through
 * a signal. The constructor copies the item's values into labels and a picture stacked inside one
 * tap area, and keeps no reference to the item. What a tap leads to is left to whoever connects
 * the signal. The rounded background is painted separately, beneath these children.
 */
#include "app/pages/mall/ui/zlvmallhomegridcard.h"

#include "platform/services/zlvnumbertext.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVMallHomeGridCard::ZLVMallHomeGridCard(const ZLVMallHomeItem &item, QWidget *parent)
    : QWidget(parent) {
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    auto *tap = new ZlvSectionTapArea(this);
    tap->setCursor(Qt::PointingHandCursor);
    // The tap area fills the card and holds the picture and labels, so a click on the card surface
    // ends up as this one signal.
    tap->setOnTap([this] { Q_EMIT clicked(); });

    m_picture = new ZlvNetworkImage(tap);
    m_picture->setObjectName(u"goodsPicture"_s);
    m_picture->setPlaceholder(ZLVSectionImages::kDefaultBannerImage);
    m_picture->setErrorImage(ZLVSectionImages::kDefaultBannerImage);
    m_picture->setFit(ZlvNetworkImage::Fit::fitWidth);
    m_picture->setCornerRadius(10);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture's own size is ignored; with the stretch of 1 in the column it takes the height
    // the text rows leave over, so a large picture cannot push the card taller.
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_picture->setUrl(item.image.value_or(QString()) + ZLVSectionImages::kCardSuffix);

    m_name = ZlvElidedLabel::caption(item.name.value_or(QString()), 16, theme.fontColor(), tap);
    m_name->setObjectName(u"goodsName"_s);
    m_desc = ZlvElidedLabel::caption(item.desc.value_or(QString()), 13, theme.fontDetailColor(), tap);
    m_desc->setObjectName(u"goodsDesc"_s);
    // A missing price is written as a price of 0, so the row keeps its place and cards in a grid
    // line up.
    m_oriPrice = ZlvElidedLabel::caption(priceText(item.oriPrice.value_or(0.0)), 13, Qt::gray, tap, true);
    m_oriPrice->setObjectName(u"goodsOriPrice"_s);
    // The label's font is copied, changed and set back, which keeps its size and family and adds
    // only the strike.
    QFont struck = m_oriPrice->font();
    struck.setStrikeOut(true);
    m_oriPrice->setFont(struck);
    m_perPrice =
        ZlvElidedLabel::caption(priceText(item.perPrice.value_or(0.0)), 13, theme.priceColor(), tap, true);
    m_perPrice->setObjectName(u"goodsPerPrice"_s);
    // Grey like the description: the white of the design would vanish on the white card.
    m_sales = ZlvElidedLabel::caption(u"已售："_s + QString::number(item.totalSales.value_or(0)), 13,
                                      theme.fontDetailColor(), tap, true);
    m_sales->setObjectName(u"goodsSales"_s);
    m_sales->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The price stays whole in a narrow card; the sales text gives way first.
    m_perPrice->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_sales->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *prices = new QHBoxLayout();
    prices->setContentsMargins(5, 0, 5, 0);
    prices->setSpacing(4);
    prices->addWidget(m_perPrice, 0);
    // The stretch of 1 gives the sales text the width left beside the price, and its right
    // alignment puts it at the card's edge.
    prices->addWidget(m_sales, 1);
    auto *column = new QVBoxLayout(tap);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_picture, 1);
    column->addWidget(m_name);
    column->addWidget(m_desc);
    auto *oriRow = new QHBoxLayout();
    oriRow->setContentsMargins(5, 0, 5, 0);
    oriRow->addWidget(m_oriPrice);
    column->addLayout(oriRow);
    column->addLayout(prices);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(tap);
}

ZLVMallHomeGridCard::~ZLVMallHomeGridCard() = default;

QString ZLVMallHomeGridCard::priceText(double price) {
    return u"￥"_s + QString::fromStdString(ZlvNumberText::real(price));
}

void ZLVMallHomeGridCard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The radius of 10 equals the picture's corner radius, so the background does not show past
    // the picture's top corners. The colour is read at each paint, while the label colours are
    // taken once in the constructor.
    path.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(path, ZLVThemeManager::shareInstance().cardBackgroundColor());
}
