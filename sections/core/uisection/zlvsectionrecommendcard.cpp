/*
 * Builds one recommendation card as a tap area holding a picture, a title and a description pill,
 * and turns a tap on it into the clicked signal. The item is read only during construction, so
 * later changes to it do not reach the card. The card opens nothing itself; whoever connects to
 * clicked decides what a tap does.
 */
#include "sections/core/uisection/zlvsectionrecommendcard.h"

#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/viewmodel/zlvsectionrecommenditem.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVSectionRecommendCard::ZLVSectionRecommendCard(const ZLVSectionRecommendItem &item, int descriptionLines,
                                                 QWidget *parent)
    : QWidget(parent) {
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    setFixedWidth(kWidth);
    auto *tap = new ZlvSectionTapArea(this);
    tap->setObjectName(u"recommendCard"_s);
    tap->setCursor(Qt::PointingHandCursor);
    // The tap area is a child of this card and is destroyed with it, so the captured pointer stays
    // valid for as long as the action can run.
    tap->setOnTap([this] { Q_EMIT clicked(); });

    m_picture = new ZlvNetworkImage(tap);
    m_picture->setObjectName(u"recommendPicture"_s);
    m_picture->setFixedSize(160, 220);
    m_picture->setFit(ZlvNetworkImage::Fit::fill);
    m_picture->setCornerRadius(10);
    m_picture->setPlaceholder(ZLVSectionImages::kDefaultImage);
    // Mouse events pass through the picture to the tap area below, so that a click on the picture
    // counts as a tap on the card.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->setUrl(item.imgUrl.value_or(QString()) + ZLVSectionImages::kRecommendSuffix);

    m_title = new ZlvElidedLabel(item.itemTitle.value_or(QString()), tap);
    m_title->setObjectName(u"recommendTitle"_s);
    ZlvSectionText::setSize(m_title, 16);
    m_title->setColor(theme.fontColor());

    auto *pill = new ZlvGradientBox(theme.buttonBgReserve(), theme.buttonBgReserve(), 25, tap);
    pill->setObjectName(u"recommendPill"_s);
    pill->setFixedHeight(30);
    m_description = new ZlvElidedLabel(item.itemDesc.value_or(QString()), pill);
    m_description->setObjectName(u"recommendDescription"_s);
    ZlvSectionText::setSize(m_description, 13);
    m_description->setColor(theme.fontColor());
    // The line count limits only the text: the pill stays 30 high whether the description may wrap
    // or not.
    m_description->setMaxLines(descriptionLines);
    m_description->setAlignment(Qt::AlignCenter);
    auto *pillLayout = new QHBoxLayout(pill);
    pillLayout->setContentsMargins(0, 0, 0, 0);
    pillLayout->addWidget(m_description);

    auto *column = new QVBoxLayout(tap);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The column is 180 wide and the picture 160, so left alignment leaves the spare 20 on the
    // right.
    column->addWidget(m_picture, 0, Qt::AlignLeft);
    column->addSpacing(10);
    column->addWidget(m_title);
    column->addSpacing(10);
    auto *pillRow = new QHBoxLayout();
    // The pill is 180 - 20 - 20 = 140 wide.
    pillRow->setContentsMargins(20, 0, 20, 0);
    pillRow->addWidget(pill);
    column->addLayout(pillRow);
    // Takes up the spare height so the parts stay together at the top. In a row 315 high, the
    // fixed parts use 220 + 10 + 10 + 30 = 270, which leaves 45 for the title and this stretch.
    column->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    // The side margins belong to the card's width of 200 but lie outside the tap area, so a click
    // in the gap between two cards opens nothing.
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(tap);
}

ZLVSectionRecommendCard::~ZLVSectionRecommendCard() = default;
