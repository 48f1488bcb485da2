#include "platform/ui/zlvfitgrid.h"

#include <QResizeEvent>

#include <cmath>

namespace {

// Rounds the edges, not the size, so that neighbouring items neither overlap nor leave gaps.
QRect snapped(const QRectF &r) {
    return QRect(QPoint(qRound(r.left()), qRound(r.top())),
                 QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

} // namespace

ZlvFitGrid::ZlvFitGrid(QWidget *parent)
    : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

ZlvFitGrid::~ZlvFitGrid() = default;

void ZlvFitGrid::setMaxItemWidth(qreal width) {
    m_maxItemWidth = width > 0 ? width : 1;
    m_fixedColumns = 0;
    relayout();
}

void ZlvFitGrid::setMinItemWidth(qreal width) {
    m_minItemWidth = qMax<qreal>(0, width);
    relayout();
}

void ZlvFitGrid::setColumnCount(int columns) {
    m_fixedColumns = qMax(1, columns);
    relayout();
}

void ZlvFitGrid::setSpacing(qreal columnSpacing, qreal rowSpacing) {
    m_columnSpacing = qMax<qreal>(0, columnSpacing);
    m_rowSpacing = qMax<qreal>(0, rowSpacing);
    relayout();
}

void ZlvFitGrid::setItemHeight(qreal height) {
    m_itemHeight = qMax<qreal>(0, height);
    m_aspect = 0;
    relayout();
}

void ZlvFitGrid::setAspectRatio(qreal widthOverHeight) {
    m_aspect = widthOverHeight > 0 ? widthOverHeight : 1;
    relayout();
}

void ZlvFitGrid::setItems(int count, const Builder &builder) {
    clear();
    for (int i = 0; i < count && builder; ++i) {
        if (QWidget *item = builder(i))
            adopt(item);
    }
    // One layout pass for all of them.
    relayout();
}

void ZlvFitGrid::addItem(QWidget *item) {
    if (!item)
        return;
    adopt(item);
    relayout();
}

void ZlvFitGrid::adopt(QWidget *item) {
    item->setParent(this);
    m_items.emplace_back(item);
    item->show();
}

void ZlvFitGrid::clear() {
    for (const auto &item : m_items) {
        if (item)
            delete item.data();
    }
    m_items.clear();
    relayout();
}

QWidget *ZlvFitGrid::itemAt(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return m_items[std::size_t(index)];
}

int ZlvFitGrid::fittedColumns(qreal width, qreal maxItemWidth, qreal columnSpacing) {
    const qreal stride = maxItemWidth + columnSpacing;
    if (width <= 0 || stride <= 0)
        return 1;
    return qMax(1, int(std::ceil(width / stride)));
}

int ZlvFitGrid::columnsForWidth(qreal width) const {
    if (m_fixedColumns > 0)
        return m_fixedColumns;
    int columns = fittedColumns(width, m_maxItemWidth, m_columnSpacing);
    while (columns > 1 && (width - m_columnSpacing * (columns - 1)) / columns < m_minItemWidth)
        --columns;
    return columns;
}

qreal ZlvFitGrid::itemWidthForWidth(qreal width) const {
    const int columns = columnsForWidth(width);
    return qMax<qreal>(0, (width - m_columnSpacing * (columns - 1)) / columns);
}

qreal ZlvFitGrid::itemHeightForWidth(qreal width) const {
    return m_aspect > 0 ? itemWidthForWidth(width) / m_aspect : m_itemHeight;
}

QRectF ZlvFitGrid::geometryFor(int index, qreal width) const {
    const int columns = columnsForWidth(width);
    const qreal itemWidth = itemWidthForWidth(width);
    const qreal itemHeight = itemHeightForWidth(width);
    const int row = index / columns;
    const int column = index % columns;
    return {column * (itemWidth + m_columnSpacing), row * (itemHeight + m_rowSpacing), itemWidth, itemHeight};
}

QRectF ZlvFitGrid::itemGeometry(int index) const {
    const QRect area = contentsRect();
    return geometryFor(index, area.width()).translated(area.topLeft());
}

int ZlvFitGrid::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const qreal inner = width - margins.left() - margins.right();
    const int n = count();
    const int rows = n == 0 ? 0 : (n + columnsForWidth(inner) - 1) / columnsForWidth(inner);
    const qreal height = rows * itemHeightForWidth(inner) + qMax(0, rows - 1) * m_rowSpacing;
    return int(std::ceil(height)) + margins.top() + margins.bottom();
}

QSize ZlvFitGrid::sizeHint() const {
    const int columns = m_fixedColumns > 0 ? m_fixedColumns : 3;
    const QMargins margins = contentsMargins();
    const int width = int(std::ceil(columns * m_maxItemWidth + (columns - 1) * m_columnSpacing)) +
                      margins.left() + margins.right();
    // The grid is as high as its rows at the width it has: a layout takes a fixed height hint
    // as its least height, and a hint for another column count would leave blank rows below.
    const int placed = testAttribute(Qt::WA_Resized) ? this->width() : width;
    return {width, heightForWidth(placed)};
}

QSize ZlvFitGrid::minimumSizeHint() const {
    return {0, heightForWidth(width())};
}

void ZlvFitGrid::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    relayout();
}

void ZlvFitGrid::relayout() {
    for (int i = 0; i < count(); ++i) {
        if (QWidget *item = m_items[std::size_t(i)])
            item->setGeometry(snapped(itemGeometry(i)));
    }
    // The height follows the width; tell the layout above us when it changes.
    updateGeometry();
}
