/*
 * Lays out a title, an optional picture and a link at the far end in one row, and reports a tap on
 * the link as moreClicked. The constructor creates all parts once with empty texts; setContent
 * then fills them and shows or hides the picture and the link one by one. The visibility of the
 * whole row is separate: setContent leaves it alone and showWhenComplete sets it, so an owner that
 * wants both calls both.
 */
#include "sections/core/uisection/zlvsectionheaderrow.h"

#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

// Members are initialised in the order of their declaration, not of this list. m_more has to stay
// declared before m_moreLabel, which takes it as its parent.
ZLVSectionHeaderRow::ZLVSectionHeaderRow(const Style &style, QWidget *parent)
    : QWidget(parent)
    , m_title(ZlvSectionText::label(QString(), style.titlePointSize, style.color, true, this))
    , m_labelImage(new ZlvNetworkImage(this))
    , m_more(new ZlvSectionTapArea(this))
    , m_moreLabel(ZlvSectionText::label(QString(), style.morePointSize, style.color, false, m_more)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_title->setObjectName(u"sectionTitle"_s);
    // Lets a click on the text reach the tap area beneath it.
    m_moreLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_labelImage->setObjectName(u"sectionLabelImage"_s);
    m_labelImage->setFixedHeight(30);
    m_labelImage->setFit(ZlvNetworkImage::Fit::fitHeight);
    // A provisional square that holds the place until the picture has loaded and its real width is
    // known.
    m_labelImage->setFixedWidth(30);
    m_labelImage->hide();
    // 30 high at the picture's own aspect ratio.
    connect(m_labelImage, &ZlvNetworkImage::loaded, this, [this] {
        // A picture of 200 x 60 becomes 100 wide. The height check prevents a division by zero,
        // and a very narrow picture such as 1 x 100, which would round to 0, keeps a width of 1.
        const QSize picture = m_labelImage->pictureSize();
        if (picture.height() > 0)
            m_labelImage->setFixedWidth(qMax(1, qRound(30.0 * picture.width() / picture.height())));
    });

    m_more->setObjectName(u"sectionMore"_s);
    auto *moreLayout = new QHBoxLayout(m_more);
    moreLayout->setContentsMargins(0, 0, 0, 0);
    moreLayout->addWidget(m_moreLabel);
    m_more->setCursor(Qt::PointingHandCursor);
    m_more->setOnTap([this] { Q_EMIT moreClicked(); });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, style.trailingGap, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_labelImage);
    // The stretch takes the spare width, which pushes the link to the right end.
    layout->addStretch(1);
    layout->addWidget(m_more);
}

ZLVSectionHeaderRow::~ZLVSectionHeaderRow() = default;

void ZLVSectionHeaderRow::setContent(const std::optional<QString> &title,
                                     const std::optional<QString> &labelImage,
                                     const std::optional<QString> &moreLabel) {
    ZlvPlainText::setText(m_title, title.value_or(QString()));
    // Unset and empty count the same here. In both cases the picture is hidden and its former
    // address is left in place.
    const bool hasLabelImage = labelImage && !labelImage->isEmpty();
    if (hasLabelImage)
        m_labelImage->setUrl(*labelImage);
    m_labelImage->setVisible(hasLabelImage);
    // "More" is shown as "More >". Without a label the text is cleared too, so moreText does not
    // return a stale one.
    const bool showMore = moreLabel && !moreLabel->isEmpty();
    ZlvPlainText::setText(m_moreLabel, showMore ? *moreLabel + u" >"_s : QString());
    m_more->setVisible(showMore);
}

// Only being set counts, not the content: an empty title with an empty label still shows the row.
void ZLVSectionHeaderRow::showWhenComplete(const std::optional<QString> &title,
                                           const std::optional<QString> &moreLabel) {
    setVisible(title && moreLabel);
}

void ZLVSectionHeaderRow::printMoreTap(const std::optional<QString> &moreLabel) {
    qInfo().noquote() << u"点击:"_s + moreLabel.value_or(QString()) + u" >"_s;
}

QString ZLVSectionHeaderRow::titleText() const {
    return m_title->text();
}

// Asks for the link's own hidden flag rather than isVisible, which would also be false while the
// row or its window is not on screen.
bool ZLVSectionHeaderRow::isMoreShown() const {
    return !m_more->isHidden();
}

QString ZLVSectionHeaderRow::moreText() const {
    return m_moreLabel->text();
}

QWidget *ZLVSectionHeaderRow::moreLink() const {
    return m_more;
}
