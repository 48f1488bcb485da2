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

namespace {
ZlvElidedLabel *line(const QString &text, int pixelSize, const QColor &color, bool bold, QWidget *parent) {
    auto *label = new ZlvElidedLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setColor(color);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

ZLVMallHomeGridCard::ZLVMallHomeGridCard(const ZLVMallHomeItem &item, QWidget *parent)
    : QWidget(parent) {
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    auto *tap = new ZlvSectionTapArea(this);
    tap->setCursor(Qt::PointingHandCursor);
    tap->setOnTap([this] { Q_EMIT clicked(); });

    m_picture = new ZlvNetworkImage(tap);
    m_picture->setObjectName(u"goodsPicture"_s);
    m_picture->setPlaceholder(ZLVSectionImages::kDefaultBannerImage);
    m_picture->setErrorImage(ZLVSectionImages::kDefaultBannerImage);
    m_picture->setFit(ZlvNetworkImage::Fit::fitWidth);
    m_picture->setCornerRadius(10);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_picture->setUrl(item.image.value_or(QString()) + ZLVSectionImages::kCardSuffix);

    m_name = line(item.name.value_or(QString()), 16, theme.fontColor(), false, tap);
    m_name->setObjectName(u"goodsName"_s);
    m_desc = line(item.desc.value_or(QString()), 13, theme.fontDetailColor(), false, tap);
    m_desc->setObjectName(u"goodsDesc"_s);
    m_oriPrice = line(priceText(item.oriPrice.value_or(0.0)), 13, Qt::gray, true, tap);
    m_oriPrice->setObjectName(u"goodsOriPrice"_s);
    QFont struck = m_oriPrice->font();
    struck.setStrikeOut(true);
    m_oriPrice->setFont(struck);
    m_perPrice = line(priceText(item.perPrice.value_or(0.0)), 13, theme.priceColor(), true, tap);
    m_perPrice->setObjectName(u"goodsPerPrice"_s);
    // Grey like the description: the white of the design would vanish on the white card.
    m_sales = line(u"已售："_s + QString::number(item.totalSales.value_or(0)), 13, theme.fontDetailColor(),
                   true, tap);
    m_sales->setObjectName(u"goodsSales"_s);
    m_sales->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The price stays whole in a narrow card; the sales text gives way first.
    m_perPrice->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_sales->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *prices = new QHBoxLayout();
    prices->setContentsMargins(5, 0, 5, 0);
    prices->setSpacing(4);
    prices->addWidget(m_perPrice, 0);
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
    path.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(path, ZLVThemeManager::shareInstance().cardBackgroundColor());
}
