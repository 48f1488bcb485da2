/*
 * Paints one numbered cell and runs a callback when it is tapped. The constructor copies the tag's
 * text and colour out of the video and keeps no reference to it, so paintEvent draws from those
 * copies alone. The two mouse handlers feed one ZlvTap, which decides whether a press and a
 * release together make a tap.
 */
#include "app/pages/search/ui/zlvsearchanthologycell.h"

#include "app/pages/search/model/searchprogramvideo.h"
#include "uikit/utils/zlvthememanager.h"

#include <QPainter>
#include <QPainterPath>

ZLVSearchAnthologyCell::ZLVSearchAnthologyCell(int number, const SearchProgramVideo &video,
                                               std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , m_number(number)
    , m_onTap(std::move(onTap)) {
    setObjectName(QStringLiteral("searchAnthologyCell"));
    setCursor(Qt::PointingHandCursor);
    // A hidden tag leaves m_tagText empty, which is what paintEvent tests before it draws one. A
    // visible tag without a colour of its own turns grey.
    if (video.tag.visible) {
        m_tagText = video.tag.text;
        m_tagColor = video.tag.color.value_or(QColor(Qt::gray));
    }
}

ZLVSearchAnthologyCell::~ZLVSearchAnthologyCell() = default;

void ZLVSearchAnthologyCell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, 4, 4);
    painter.fillPath(shape, ZLVThemeManager::shareInstance().backgroundColor());

    QFont font = this->font();
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(ZLVThemeManager::shareInstance().fontColor());
    painter.drawText(rect(), Qt::AlignCenter, QString::number(m_number));

    if (m_tagText.isEmpty())
        return;
    QFont tagFont = this->font();
    tagFont.setPixelSize(12);
    painter.setFont(tagFont);
    // As high as the fonts that really draw the tag (a Chinese tag falls back to a taller font).
    const QRectF text = QFontMetricsF(tagFont).boundingRect(QRectF(), Qt::AlignCenter, m_tagText);
    // The text is centred, so the 6 extra pixels leave 3 on each side: a text 24 wide gets a tag
    // 30 wide.
    const QRectF tag(0, 0, text.width() + 6, text.height());
    painter.save();
    // The clip gives the tag the cell's rounded corner; without it the tag's square corner would
    // stick out.
    painter.setClipPath(shape);
    painter.fillRect(tag, m_tagColor);
    painter.restore();
    painter.setPen(Qt::white);
    painter.drawText(tag, Qt::AlignCenter, m_tagText);
}

void ZLVSearchAnthologyCell::mousePressEvent(QMouseEvent *event) {
    m_tap.press(event);
}

void ZLVSearchAnthologyCell::mouseReleaseEvent(QMouseEvent *event) {
    // release() is asked first, so m_tap sees the end of the press even when there is no callback.
    if (m_tap.release(event, rect()) && m_onTap)
        m_onTap();
}
