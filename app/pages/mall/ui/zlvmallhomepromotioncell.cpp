/*
 * Stacks a name over a picture inside one tap area that fills the whole cell, and turns a tap on
 * it into `clicked`. The cell knows no destination: its owner connects the signal. Name and
 * picture address are taken once, in the constructor.
 */
#include "app/pages/mall/ui/zlvmallhomepromotioncell.h"

#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVMallHomePromotionCell::ZLVMallHomePromotionCell(const QString &name, const QString &imageUrl,
                                                   QWidget *parent)
    : QWidget(parent) {
    auto *tap = new ZlvSectionTapArea(this);
    tap->setCursor(Qt::PointingHandCursor);
    tap->setOnTap([this] { Q_EMIT clicked(); });
    m_name = new ZlvElidedLabel(name, tap);
    m_name->setObjectName(u"promotionName"_s);
    QFont font = m_name->font();
    font.setPixelSize(16);
    m_name->setFont(font);
    m_name->setColor(Qt::white);
    // Lets presses pass to the tap area beneath; the picture below is set up the same way.
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_picture = new ZlvNetworkImage(tap);
    m_picture->setObjectName(u"promotionPicture"_s);
    m_picture->setPlaceholder(ZLVSectionImages::kDefaultBannerImage);
    m_picture->setErrorImage(ZLVSectionImages::kDefaultBannerImage);
    m_picture->setFit(ZlvNetworkImage::Fit::fitWidth);
    m_picture->setCornerRadius(10);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture's own size has no say in the layout: it gets the cell's width and the height
    // left under the name.
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A position without entries keeps the placeholder.
    if (!imageUrl.isEmpty())
        m_picture->setUrl(imageUrl + ZLVSectionImages::kCardSuffix);

    auto *column = new QVBoxLayout(tap);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_name);
    column->addWidget(m_picture, 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(tap);
}

ZLVMallHomePromotionCell::~ZLVMallHomePromotionCell() = default;
