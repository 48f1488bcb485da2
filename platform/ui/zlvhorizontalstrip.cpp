/*
 * Puts a horizontal virtual list into a scroll area and sizes that list by hand. Setters that
 * affect the row's length pass their value to the list and then run relayout(), which makes the
 * content as high as the viewport and as long as contentLength() says, then lets the list update
 * its built items. Resizes and shows end in the same relayout(), while questions about counts,
 * items and places go straight to the list.
 */
#include "platform/ui/zlvhorizontalstrip.h"

#include "platform/ui/zlvdragscroll.h"
#include "platform/ui/zlvscrollbar.h"
#include "platform/ui/zlvvirtuallist.h"

#include <QScrollBar>

ZlvHorizontalStrip::ZlvHorizontalStrip(QWidget *parent)
    : QScrollArea(parent)
    , m_content(new ZlvVirtualList(Qt::Horizontal)) {
    setFrameShape(QFrame::NoFrame);
    // relayout() sets the content's size; a resizable widget would be sized by the scroll area as
    // well.
    setWidgetResizable(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A strip moves by the wheel (also a plain mouse's upright one), a touchpad or a drag; no bar
    // eats into its height or shows under its items.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content->setAutoFillBackground(false);
    m_content->setItemExtent(m_extent);
    m_content->setCacheExtent(m_cacheExtent);
    setWidget(m_content);
    viewport()->setAutoFillBackground(false);
    connect(m_content, &ZlvVirtualList::itemBuilt, this, &ZlvHorizontalStrip::itemBuilt);
    ZlvDragScroll::install(this, Qt::Horizontal);
    relayout();
}

ZlvHorizontalStrip::~ZlvHorizontalStrip() = default;

void ZlvHorizontalStrip::setItems(int count, Builder builder) {
    m_content->setItems(count, std::move(builder));
    // Back to the start before relayout(), so that the new items are not first made around the old
    // row's offset.
    horizontalScrollBar()->setValue(0);
    relayout();
}

void ZlvHorizontalStrip::setItemExtent(int width) {
    m_extent = qMax(1, width);
    m_content->setItemExtent(m_extent);
    relayout();
}

void ZlvHorizontalStrip::setExtentRule(std::function<int(int index, int height)> rule) {
    m_content->setExtentRule(std::move(rule));
    relayout();
}

void ZlvHorizontalStrip::setFillsView(bool fills) {
    m_fills = fills;
    relayout();
}

void ZlvHorizontalStrip::setSpacing(int spacing) {
    m_spacing = qMax(0, spacing);
    m_content->setSpacing(m_spacing);
    relayout();
}

void ZlvHorizontalStrip::setPadding(int left, int right) {
    m_padLeft = qMax(0, left);
    m_padRight = qMax(0, right);
    m_content->setContentsMargins(m_padLeft, 0, m_padRight, 0);
    relayout();
}

void ZlvHorizontalStrip::setCacheExtent(int pixels) {
    m_cacheExtent = qMax(0, pixels);
    m_content->setCacheExtent(m_cacheExtent);
}

int ZlvHorizontalStrip::count() const {
    return m_content->count();
}

int ZlvHorizontalStrip::builtCount() const {
    return m_content->builtCount();
}

QWidget *ZlvHorizontalStrip::itemAt(int index) const {
    return m_content->itemAt(index);
}

QRect ZlvHorizontalStrip::itemRect(int index) const {
    return m_content->itemRect(index);
}

void ZlvHorizontalStrip::scrollToItem(int index) {
    if (index < 0 || index >= count())
        return;
    // The scroll bar clamps the value to its range, so an item near the end may stop further
    // right.
    horizontalScrollBar()->setValue(m_content->offsetOf(index) - m_padLeft);
}

ZlvScrollBar *ZlvHorizontalStrip::addScrollBarBelow() {
    setViewportMargins(0, 0, 0, ZlvScrollBar::kThickness);
    return ZlvScrollBar::overlay(this, Qt::Horizontal, ZlvScrollBar::Place::outside);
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
    const int height = viewport()->height();
    const int n = count();
    if (m_fills && n > 0) {
        // With a view of 1000, padding of 20 on both sides, spacing of 10 and 4 items, each gets
        // (1000 - 40 - 30) / 4 = 232. With 10 items the share is 87, below an extent of 180, so
        // 180 stays and the row scrolls.
        const int shared = (viewport()->width() - m_padLeft - m_padRight - (n - 1) * m_spacing) / n;
        m_content->setItemExtent(qMax(m_extent, shared));
    }
    // Asked only after the extent is set, as the length depends on it.
    const QSize size(m_content->contentLength(height), height);
    if (m_content->size() != size)
        m_content->resize(size);
    m_content->updateRange();
}
