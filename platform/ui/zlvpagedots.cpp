#include "platform/ui/zlvpagedots.h"

#include "platform/ui/zlvroundedpath.h"

#include <QPainter>

#include <algorithm>

ZlvPageDots::ZlvPageDots(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // As wide as the row when there is room, narrower (fewer dots) when not.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ZlvPageDots::~ZlvPageDots() = default;

void ZlvPageDots::setCount(int count) {
    m_count = std::max(0, count);
    m_current = std::clamp(m_current, 0, std::max(0, m_count - 1));
    changed();
}

void ZlvPageDots::setCurrent(int current) {
    current = std::clamp(current, 0, std::max(0, m_count - 1));
    if (current == m_current)
        return;
    m_current = current;
    update();
}

void ZlvPageDots::setDotSize(int size) {
    m_dotSize = std::max(1, size);
    changed();
}

void ZlvPageDots::setSpacing(int spacing) {
    m_spacing = std::max(0, spacing);
    changed();
}

void ZlvPageDots::setMargins(const QMargins &margins) {
    m_margins = margins;
    changed();
}

void ZlvPageDots::setMostShown(int most) {
    m_mostShown = std::max(0, most);
    changed();
}

void ZlvPageDots::setColors(const QColor &lit, const QColor &dim) {
    m_lit = lit;
    m_dim = dim;
    update();
}

void ZlvPageDots::changed() {
    updateGeometry();
    update();
}

QSize ZlvPageDots::sizeHint() const {
    // The whole row, up to a width wider than any screen: the row of a list of many thousands
    // would otherwise ask the layouts around it for millions of pixels.
    constexpr qint64 kMostWidth = 8192;
    const qint64 dots = m_mostShown > 0 ? std::min(m_count, m_mostShown) : m_count;
    const qint64 row = dots * m_dotSize + std::max<qint64>(0, dots - 1) * m_spacing;
    const qint64 width = dots == 0 ? 0 : row + m_margins.left() + m_margins.right();
    return {int(std::min(width, kMostWidth)), m_margins.top() + m_dotSize + m_margins.bottom()};
}

QSize ZlvPageDots::minimumSizeHint() const {
    const int one = m_count == 0 ? 0 : m_dotSize;
    return {m_margins.left() + one + m_margins.right(), m_margins.top() + m_dotSize + m_margins.bottom()};
}

int ZlvPageDots::shownCount() const {
    if (m_count == 0)
        return 0;
    const int room = width() - m_margins.left() - m_margins.right();
    const int fit = (room + m_spacing) / (m_dotSize + m_spacing);
    return std::clamp(fit, 1, m_count);
}

int ZlvPageDots::firstShown() const {
    const int shown = shownCount();
    // The lit dot in the middle of the window, the window within the row.
    return std::clamp(m_current - (shown - 1) / 2, 0, m_count - shown);
}

QRect ZlvPageDots::dotRect(int index) const {
    const int shown = shownCount();
    const int first = firstShown();
    if (index < first || index >= first + shown)
        return {};
    // The dots shown stand centred in the room inside the margins; a row given just its size hint
    // starts at the left margin and stands on the top one.
    const int row = shown * m_dotSize + (shown - 1) * m_spacing;
    const int roomWidth = width() - m_margins.left() - m_margins.right();
    const int roomHeight = height() - m_margins.top() - m_margins.bottom();
    const int left = m_margins.left() + (roomWidth - row) / 2;
    const int top = m_margins.top() + (roomHeight - m_dotSize) / 2;
    return {left + (index - first) * (m_dotSize + m_spacing), top, m_dotSize, m_dotSize};
}

void ZlvPageDots::paintEvent(QPaintEvent *) {
    const int shown = shownCount();
    if (shown == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Each dot as a box of its size with round corners paints it.
    const qreal radius = m_dotSize / 2.0;
    const qreal radii[4] = {radius, radius, radius, radius};
    const QPainterPath dot = ZlvRoundedPath::of(QRectF(0, 0, m_dotSize, m_dotSize), radii);
    const int first = firstShown();
    for (int index = first; index < first + shown; ++index) {
        const QColor &fill = index == m_current ? m_lit : m_dim;
        if (fill.alpha() == 0)
            continue;
        const QRect box = dotRect(index);
        painter.save();
        painter.translate(box.topLeft());
        painter.setBrush(fill);
        painter.drawPath(dot);
        painter.restore();
    }
}
