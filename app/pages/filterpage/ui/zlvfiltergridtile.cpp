/*
 * Builds one card of the grid from a video item and draws its background. A tap area fills the
 * tile and holds the cover and the two texts, so the whole card answers a tap. The constructor
 * does all the building from the item it is given; the tile keeps no copy of that item, only
 * pointers to the widgets that its accessors need.
 */
#include "app/pages/filterpage/ui/zlvfiltergridtile.h"

#include "app/pages/filterpage/model/videoitem.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVFilterGridTile::ZLVFilterGridTile(const VideoItem &item, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"filterGridTile"_s);
    auto *tap = new ZlvSectionTapArea(this);
    tap->setCursor(Qt::PointingHandCursor);
    tap->setOnTap(std::move(onTap));

    m_cover = new ZlvNetworkImage(tap);
    m_cover->setObjectName(u"filterTileCover"_s);
    m_cover->setPlaceholder(ZLVSectionImages::kDefaultImage);
    m_cover->setFit(ZlvNetworkImage::Fit::cover);
    // Mouse events pass through the cover to the tap area beneath, as they do through the badge.
    m_cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cover->setFixedHeight(kCoverHeight);
    // With the width hint ignored, a wide picture cannot push the tile wider; the layout alone
    // sets the cover's width.
    m_cover->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_cover->setUrl(item.image + ZLVSectionImages::kCardSuffix);

    // Without a subscript m_badge stays null, which badge() hands on to its callers.
    if (item.showSubscript) {
        // The badge lies over the cover, 10 from its right edge.
        auto *badgeArea = new QHBoxLayout(m_cover);
        badgeArea->setContentsMargins(0, 0, 10, 0);
        m_badge = ZlvPlainText::label(item.subscript);
        m_badge->setObjectName(u"filterTileBadge"_s);
        m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A changed copy of the palette is set back, so only the text colour differs.
        QPalette white = m_badge->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        m_badge->setPalette(white);
        ZlvCardBox *badge = ZlvCardBox::tag(m_badge, item.subscriptColor, 0, QMargins(5, 1, 5, 1), m_cover);
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badgeArea->addWidget(badge, 0, Qt::AlignTop | Qt::AlignRight);
    }

    m_title = ZlvElidedLabel::caption(item.title, 16, ZLVThemeManager::shareInstance().fontColor(), tap);
    m_title->setObjectName(u"filterTileTitle"_s);
    ZlvElidedLabel *subtitle =
        ZlvElidedLabel::caption(item.subTitle, 13, ZLVThemeManager::shareInstance().fontColor(), tap);
    subtitle->setObjectName(u"filterTileSubtitle"_s);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(tap);
    auto *column = new QVBoxLayout(tap);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_cover);
    column->addSpacing(5);
    column->addWidget(m_title);
    column->addSpacing(5);
    column->addWidget(subtitle);
    // The cover and the two gaps use 110 + 5 + 5 = 120 of the tile's 170, leaving 50 for the
    // texts. The stretch takes what they do not need, so they stay right under the cover.
    column->addStretch(1);
}

ZLVFilterGridTile::~ZLVFilterGridTile() = default;

QString ZLVFilterGridTile::titleText() const {
    return m_title->text();
}

void ZLVFilterGridTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), ZLVThemeManager::shareInstance().cardBackgroundColor());
}
