/*
 * Composes a tile from one item: a cover that takes the spare height, two text lines below it and,
 * if the item asks for one, a tag over the cover. The whole content sits in one tap area, whose
 * tap comes out as clicked. The signal carries no data, so the receiver has to know which item the
 * card stands for. The item is read only during construction, and later changes to it do not reach
 * the card.
 */
#include "sections/core/uisection/zlvsectionprogrammecard.h"

#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvplaintext.h"
#include "sections/core/uisection/viewmodel/zlvsectionprogrammeitem.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvthememanager.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVSectionProgrammeCard::ZLVSectionProgrammeCard(const ZLVSectionProgrammeItem &item,
                                                 const QString &placeholderAsset, ZlvNetworkImage::Fit fit,
                                                 QWidget *parent)
    : QWidget(parent) {
    auto *tap = new ZlvSectionTapArea(this);
    tap->setCursor(Qt::PointingHandCursor);
    tap->setOnTap([this] { Q_EMIT clicked(); });
    m_cover = new ZlvNetworkImage(tap);
    m_title = new ZlvElidedLabel(item.itemTitle.value_or(QString()), tap);
    m_desc = new ZlvElidedLabel(item.itemDesc.value_or(QString()), tap);

    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    m_cover->setObjectName(u"cardCover"_s);
    m_cover->setPlaceholder(placeholderAsset);
    m_cover->setFit(fit);
    m_cover->setCornerRadius(10);
    m_cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keeps the loaded picture's size out of the layout; otherwise covers of different sizes would
    // give cards different size hints.
    m_cover->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Comes after the placeholder and the fit have been set. An item without an address still
    // passes the bare suffix on.
    m_cover->setUrl(item.imgUrl.value_or(QString()) + ZLVSectionImages::kCardSuffix);

    m_title->setObjectName(u"cardTitle"_s);
    m_title->setColor(theme.fontColor());
    m_desc->setObjectName(u"cardDesc"_s);
    m_desc->setColor(theme.fontDetailColor());

    auto *coverArea = new QGridLayout();
    coverArea->setContentsMargins(0, 0, 0, 0);
    // Cover and tag share cell 0, 0 of the grid layout, which is how they overlap. The tag's box
    // is made after the cover and so lies above it in Qt's stacking order.
    coverArea->addWidget(m_cover, 0, 0);
    // Without a tag m_tag keeps its initial null, which tag() passes on.
    if (item.tagVisible) {
        m_tag = ZlvPlainText::label(item.tagText, tap);
        m_tag->setObjectName(u"cardTag"_s);
        m_tag->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette white = m_tag->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        m_tag->setPalette(white);
        ZlvCardBox *tagBox = ZlvCardBox::tag(m_tag, item.tagColor, 4, QMargins(5, 1, 5, 1), tap);
        // The tag lies over the tap area, so without this a click on it would not go straight
        // through.
        tagBox->setAttribute(Qt::WA_TransparentForMouseEvents);
        coverArea->addWidget(tagBox, 0, 0, Qt::AlignTop | Qt::AlignRight);
    }

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(tap);
    auto *layout = new QVBoxLayout(tap);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The stretch factor gives the cover what the text lines leave. In a tile 200 high with two
    // lines of 20, the two gaps of 2 leave it 200 - 40 - 4 = 156.
    layout->addLayout(coverArea, 1);
    layout->addWidget(m_title);
    layout->addWidget(m_desc);
}

ZLVSectionProgrammeCard::~ZLVSectionProgrammeCard() = default;

QString ZLVSectionProgrammeCard::titleText() const {
    return m_title->text();
}
