/*
 * Paints a rounded box in up to two passes: the fill over the whole outline, then the border on
 * top, either as a ring or as bands along chosen edges. The setters store values and ask for a
 * repaint; setBorder also changes the contents margins, which moves child layouts inward. Both
 * passes use one outline path built from the four radii, so fill and border share their corners.
 */
#include "platform/ui/zlvcardbox.h"

#include "platform/ui/zlvroundedpath.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

ZlvCardBox::ZlvCardBox(QWidget *parent)
    : QWidget(parent) {}

ZlvCardBox::ZlvCardBox(const QColor &fill, qreal cornerRadius, QWidget *parent)
    : QWidget(parent)
    , m_fill(fill) {
    setCornerRadius(cornerRadius);
}

ZlvCardBox::~ZlvCardBox() = default;

ZlvCardBox *ZlvCardBox::tag(QLabel *label, const QColor &fill, qreal cornerRadius, const QMargins &padding,
                            QWidget *parent) {
    auto *box = new ZlvCardBox(fill, cornerRadius, parent);
    // Fixed in both directions, the box keeps the size its layout works out from label and
    // padding, and a parent layout does not stretch it.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(padding);
    row->setSpacing(0);
    label->setParent(box);
    row->addWidget(label);
    return box;
}

void ZlvCardBox::setFill(const QColor &fill) {
    m_fill = fill;
    update();
}

void ZlvCardBox::setCornerRadius(qreal radius) {
    setCornerRadii(radius, radius, radius, radius);
}

void ZlvCardBox::setCornerRadii(qreal topLeft, qreal topRight, qreal bottomRight, qreal bottomLeft) {
    // A negative radius becomes 0, a square corner. The array order is the one paintEvent relies
    // on when it hands the radii on.
    m_radii[0] = std::max<qreal>(0, topLeft);
    m_radii[1] = std::max<qreal>(0, topRight);
    m_radii[2] = std::max<qreal>(0, bottomRight);
    m_radii[3] = std::max<qreal>(0, bottomLeft);
    update();
}

void ZlvCardBox::setBorder(const QColor &color, qreal width, Qt::Edges edges) {
    m_borderColor = color;
    m_borderWidth = std::max<qreal>(0, width);
    m_borderEdges = edges;
    // The border takes its room, as a frame's does: the children are laid out inside it.
    const int room = int(std::ceil(m_borderWidth));
    // The width is rounded up, so a border of 1.5 reserves 2 pixels. Edges without a border get 0,
    // which also clears the room taken by an earlier call.
    setContentsMargins(edges & Qt::LeftEdge ? room : 0, edges & Qt::TopEdge ? room : 0,
                       edges & Qt::RightEdge ? room : 0, edges & Qt::BottomEdge ? room : 0);
    update();
}

void ZlvCardBox::paintEvent(QPaintEvent *) {
    const QRectF box = rect();
    if (box.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPainterPath outline = ZlvRoundedPath::of(box, m_radii);
    if (m_fill.alpha() > 0) {
        painter.setBrush(m_fill);
        painter.drawPath(outline);
    }
    if (m_borderWidth <= 0 || !m_borderColor.isValid() || m_borderColor.alpha() == 0 || !m_borderEdges)
        return;
    painter.setBrush(m_borderColor);
    const Qt::Edges all = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    if (m_borderEdges == all) {
        // A ring: the outline less the same outline drawn inside it by the border's width.
        const qreal w = m_borderWidth;
        // A corner of radius 8 under a border of 2 gets an inner radius of 6, so the ring keeps
        // its thickness round the bend. A radius smaller than the border gives a square inner
        // corner.
        const qreal inner[4] = {std::max<qreal>(0, m_radii[0] - w), std::max<qreal>(0, m_radii[1] - w),
                                std::max<qreal>(0, m_radii[2] - w), std::max<qreal>(0, m_radii[3] - w)};
        painter.drawPath(outline.subtracted(ZlvRoundedPath::of(box.adjusted(w, w, -w, -w), inner)));
        return;
    }
    // Single edges of a box: bands along them, within the outline.
    painter.setClipPath(outline);
    const qreal w = m_borderWidth;
    if (m_borderEdges & Qt::TopEdge)
        painter.drawRect(QRectF(box.left(), box.top(), box.width(), w));
    if (m_borderEdges & Qt::BottomEdge)
        painter.drawRect(QRectF(box.left(), box.bottom() - w, box.width(), w));
    if (m_borderEdges & Qt::LeftEdge)
        painter.drawRect(QRectF(box.left(), box.top(), w, box.height()));
    if (m_borderEdges & Qt::RightEdge)
        painter.drawRect(QRectF(box.right() - w, box.top(), w, box.height()));
}
