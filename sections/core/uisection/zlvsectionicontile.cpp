/*
 * Stacks a round picture and a caption inside one tap area that fills the widget, and turns a tap
 * on it into the clicked signal. Picture and caption let mouse events through, so the tap area
 * alone handles them.
 */
#include "sections/core/uisection/zlvsectionicontile.h"

#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVSectionIconTile::ZLVSectionIconTile(const QString &imgUrl, const QString &caption,
                                       const QColor &captionColor, QWidget *parent)
    : QWidget(parent) {
    auto *tap = new ZlvSectionTapArea(this);
    tap->setCursor(Qt::PointingHandCursor);
    tap->setOnTap([this] { Q_EMIT clicked(); });

    m_picture = new ZlvNetworkImage(tap);
    m_picture->setObjectName(u"iconPicture"_s);
    m_picture->setFixedSize(kPictureSize, kPictureSize);
    // The picture's width and height are equal, which is what makes the clipped shape a circle and
    // not an ellipse.
    m_picture->setCircle(true);
    m_picture->setFit(ZlvNetworkImage::Fit::cover);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->setUrl(imgUrl);

    m_caption = ZlvSectionText::label(caption, 13, captionColor, false, tap);
    m_caption->setObjectName(u"iconCaption"_s);
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *column = new QVBoxLayout(tap);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_picture, 0, Qt::AlignHCenter);
    column->addWidget(m_caption, 0, Qt::AlignHCenter);
    // Spare height collects below the caption, so tiles stretched to the same height keep their
    // pictures in line at the top.
    column->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tap);
}

ZLVSectionIconTile::~ZLVSectionIconTile() = default;

// Reads the text back from the label, which holds the only copy the tile keeps.
QString ZLVSectionIconTile::caption() const {
    return m_caption->text();
}
