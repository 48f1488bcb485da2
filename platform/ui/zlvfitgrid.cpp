#include "platform/ui/zlvfitgrid.h"

#include "platform/ui/zlvviewfollower.h"

#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Rounds the edges, not the size, so that neighbouring items neither overlap nor leave gaps.
QRect snapped(const QRectF &r) {
    return QRect(QPoint(qRound(r.left()), qRound(r.top())),
                 QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

} // namespace

ZlvFitGrid::ZlvFitGrid(QWidget *parent)
    : QWidget(parent)
    , m_follower(new ZlvViewFollower(this)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(m_follower, &ZlvViewFollower::viewMoved, this, &ZlvFitGrid::updateRange);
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

void ZlvFitGrid::setItems(int count, Builder builder) {
    clear();
    m_count = builder ? qMax(0, count) : 0;
    m_builder = std::move(builder);
    // One layout pass for all of them.
    relayout();
}

void ZlvFitGrid::addItem(QWidget *item) {
    if (!item)
        return;
    adopt(item);
    m_given.emplace_back(item);
    relayout();
}

void ZlvFitGrid::adopt(QWidget *item) {
    item->setParent(this);
    item->show();
}

void ZlvFitGrid::clear() {
    m_built.dropAll();
    for (const auto &item : m_given) {
        if (item)
            delete item.data();
    }
    m_given.clear();
    m_count = 0;
    m_builder = nullptr;
    relayout();
}

QWidget *ZlvFitGrid::itemAt(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    if (index >= m_count)
        return m_given[std::size_t(index - m_count)];
    return m_built.at(index);
}

int ZlvFitGrid::builtCount() const {
    return m_built.widgetCount();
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

void ZlvFitGrid::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    // A move of a widget above the grid (a section laid out anew) tells the grid nothing: what it
    // paints shows it is seen, so the rows near the view are checked after this turn.
    const auto [first, last] = nearRange();
    if (m_updateQueued || last < first || (m_built.has(first) && m_built.has(last)))
        return;
    m_updateQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_updateQueued = false;
        updateRange();
    });
}

std::pair<int, int> ZlvFitGrid::nearRange() const {
    const QRect view = m_follower->viewRect();
    const QRect area = contentsRect();
    const int columns = columnsForWidth(area.width());
    const qreal stride = itemHeightForWidth(area.width()) + m_rowSpacing;
    const int rows = (m_count + columns - 1) / columns;
    if (!isVisible() || !m_builder || view.isNull() || area.width() <= 0 || stride <= 0 || rows == 0)
        return {0, -1};
    // The view and about one more above and below it, in the rows' own coordinates.
    const qreal from = view.top() - view.height() - area.top();
    const qreal to = view.top() + 2.0 * view.height() - area.top();
    if (to <= 0 || from >= rows * stride)
        return {0, -1};
    const int firstRow = std::clamp(int(std::floor(from / stride)), 0, rows - 1);
    const int lastRow = std::clamp(int(std::ceil(to / stride)) - 1, firstRow, rows - 1);
    return {firstRow * columns, qMin(m_count - 1, (lastRow + 1) * columns - 1)};
}

void ZlvFitGrid::updateRange() {
    if (m_updating)
        return;
    m_follower->follow();
    // A hidden grid keeps what it has until it is seen again.
    if (!isVisible())
        return;
    m_updating = true;
    const auto [first, last] = nearRange();
    // Rows that left: dropped after this turn, as the event that scrolled may be theirs.
    m_built.keepOnly(first, last);
    for (int i = first; i <= last; ++i) {
        if (m_built.has(i))
            continue;
        QWidget *item = m_builder(i);
        m_built.add(i, item);
        if (!item)
            continue;
        item->setParent(this);
        item->setGeometry(snapped(itemGeometry(i)));
        item->show();
    }
    m_updating = false;
}

void ZlvFitGrid::relayout() {
    for (const auto &[index, item] : m_built.items()) {
        if (item)
            item->setGeometry(snapped(itemGeometry(index)));
    }
    for (std::size_t i = 0; i < m_given.size(); ++i) {
        if (QWidget *item = m_given[i])
            item->setGeometry(snapped(itemGeometry(m_count + int(i))));
    }
    // The height follows the width; tell the layout above us when it changes.
    updateGeometry();
    updateRange();
}
