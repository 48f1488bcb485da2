#include "platform/ui/zlvhorizontalstrip.h"

#include <QScrollBar>

ZlvHorizontalStrip::ZlvHorizontalStrip(QWidget *parent)
    : QScrollArea(parent)
    , m_content(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A strip scrolls by wheel or touchpad; no bar eats into its height or shows under its items.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content->setAutoFillBackground(false);
    setWidget(m_content);
    viewport()->setAutoFillBackground(false);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ZlvHorizontalStrip::buildNearView);
    relayout();
}

ZlvHorizontalStrip::~ZlvHorizontalStrip() = default;

void ZlvHorizontalStrip::setItems(int count, Builder builder) {
    for (const auto &item : m_items) {
        if (item)
            delete item.data();
    }
    m_items.assign(std::size_t(qMax(0, count)), {});
    m_builder = std::move(builder);
    horizontalScrollBar()->setValue(0);
    relayout();
}

void ZlvHorizontalStrip::setItemExtent(int width) {
    m_extent = qMax(1, width);
    relayout();
}

void ZlvHorizontalStrip::setSpacing(int spacing) {
    m_spacing = qMax(0, spacing);
    relayout();
}

void ZlvHorizontalStrip::setPadding(int left, int right) {
    m_padLeft = qMax(0, left);
    m_padRight = qMax(0, right);
    relayout();
}

void ZlvHorizontalStrip::setCacheExtent(int pixels) {
    m_cacheExtent = qMax(0, pixels);
    buildNearView();
}

int ZlvHorizontalStrip::builtCount() const {
    return int(
        std::count_if(m_items.begin(), m_items.end(), [](const auto &item) { return !item.isNull(); }));
}

QWidget *ZlvHorizontalStrip::itemAt(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return m_items[std::size_t(index)];
}

QRect ZlvHorizontalStrip::itemRect(int index) const {
    return {m_padLeft + index * (m_extent + m_spacing), 0, m_extent, viewport()->height()};
}

void ZlvHorizontalStrip::scrollToItem(int index) {
    if (index < 0 || index >= count())
        return;
    horizontalScrollBar()->setValue(itemRect(index).left() - m_padLeft);
}

// A scroll area gets its viewport's resizes here, also when the scroll bar comes or goes.
void ZlvHorizontalStrip::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    relayout();
}

void ZlvHorizontalStrip::showEvent(QShowEvent *event) {
    QScrollArea::showEvent(event);
    relayout();
}

void ZlvHorizontalStrip::relayout() {
    const int n = count();
    const int height = viewport()->height();
    const int width = m_padLeft + m_padRight + n * m_extent + qMax(0, n - 1) * m_spacing;
    if (m_content->size() != QSize(width, height))
        m_content->resize(width, height);
    for (int i = 0; i < n; ++i) {
        if (QWidget *item = m_items[std::size_t(i)])
            item->setGeometry(itemRect(i));
    }
    buildNearView();
}

void ZlvHorizontalStrip::buildNearView() {
    // Until shown the view has no real size; a hidden strip builds nothing.
    if (!m_builder || m_items.empty() || !isVisible())
        return;
    const int left = horizontalScrollBar()->value() - m_cacheExtent;
    const int right = horizontalScrollBar()->value() + viewport()->width() + m_cacheExtent;
    const int stride = m_extent + m_spacing;
    const int first = qMax(0, (left - m_padLeft) / stride);
    for (int i = first; i < count(); ++i) {
        const QRect place = itemRect(i);
        if (place.left() >= right)
            break;
        if (place.right() < left || m_items[std::size_t(i)])
            continue;
        QWidget *item = m_builder(i);
        if (!item)
            continue;
        item->setParent(m_content);
        item->setGeometry(place);
        item->show();
        m_items[std::size_t(i)] = item;
        Q_EMIT itemBuilt(i, item);
    }
}
