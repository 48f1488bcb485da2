/*
 * Turns the view's position into a range of entry indices and keeps widgets for that range only.
 * Setters that change the layout mark the cached line starts stale and go through relayout(),
 * which places the made entries again, reports the new length and ends in updateRange(); scrolling
 * reaches updateRange() directly through the follower's signal. There, positions are worked out on
 * the entries' full length in 64 bits, and m_shift brings them back into the widget's own
 * coordinates. The line starts must be filled by ensureOffsets() before lineStart(), lineExtent()
 * or lineAt() are used with an extent rule.
 */
#include "platform/ui/zlvvirtuallist.h"

#include "platform/ui/zlvviewfollower.h"

#include <QEvent>

#include <algorithm>
#include <climits>
#include <cmath>

ZlvVirtualList::ZlvVirtualList(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_follower(new ZlvViewFollower(this)) {
    connect(m_follower, &ZlvViewFollower::viewMoved, this, &ZlvVirtualList::updateRange);
    QSizePolicy policy = orientation == Qt::Vertical
                             ? QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed)
                             : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A vertical list's length depends on its width, as the number of columns or the rule's
    // lengths may; the layout asks heightForWidth() for it.
    policy.setHeightForWidth(orientation == Qt::Vertical);
    setSizePolicy(policy);
}

ZlvVirtualList::~ZlvVirtualList() = default;

void ZlvVirtualList::setItems(int count, Builder builder) {
    m_built.dropAll();
    m_count = qMax(0, count);
    m_builder = std::move(builder);
    // Marks the line starts stale: ensureOffsets() compares only the breadth and would not notice
    // new entries.
    m_offsetsBreadth = -1;
    m_shift = 0;
    relayout();
}

void ZlvVirtualList::setCount(int count) {
    m_count = qMax(0, count);
    // With a count of 0 the range runs from 0 to -1, which is empty.
    m_built.keepOnly(0, m_count - 1);
    m_offsetsBreadth = -1;
    relayout();
}

void ZlvVirtualList::rebuild() {
    m_built.dropAll();
    // No relayout here: the length and the cached line starts stay as they are, so an extent rule
    // is not asked again.
    updateRange();
}

void ZlvVirtualList::setItemExtent(int extent) {
    if (!m_rule && m_extent == qMax(1, extent))
        return;
    m_extent = qMax(1, extent);
    m_rule = nullptr;
    m_offsetsBreadth = -1;
    relayout();
}

void ZlvVirtualList::setExtentRule(ExtentRule rule) {
    m_rule = std::move(rule);
    m_offsetsBreadth = -1;
    relayout();
}

void ZlvVirtualList::setColumns(int columns) {
    m_fixedColumns = qMax(1, columns);
    // columnsFor() uses the fixed count only while this is 0.
    m_maxBreadth = 0;
    m_offsetsBreadth = -1;
    relayout();
}

void ZlvVirtualList::setMaxItemBreadth(qreal breadth) {
    // Never stored as 0, which would switch back to the fixed column count.
    m_maxBreadth = breadth > 0 ? breadth : 1;
    m_offsetsBreadth = -1;
    relayout();
}

void ZlvVirtualList::setSpacing(int along, int across) {
    m_spacingAlong = qMax(0, along);
    m_spacingAcross = qMax(0, across);
    m_offsetsBreadth = -1;
    relayout();
}

void ZlvVirtualList::setCacheExtent(int pixels) {
    m_cacheExtent = pixels;
    updateRange();
}

QWidget *ZlvVirtualList::itemAt(int index) const {
    return m_built.at(index);
}

int ZlvVirtualList::breadth() const {
    const QRect area = contentsRect();
    return m_orientation == Qt::Vertical ? area.width() : area.height();
}

int ZlvVirtualList::columnsFor(int breadth) const {
    // Entries of their own lengths stand one to a line.
    if (m_rule)
        return 1;
    if (m_maxBreadth <= 0)
        return m_fixedColumns;
    const qreal stride = m_maxBreadth + m_spacingAcross;
    // With a breadth of 500, a largest item of 150 and a spacing of 10, 500 / 160 = 3.125 gives 4
    // columns.
    return breadth <= 0 ? 1 : qMax(1, int(std::ceil(breadth / stride)));
}

int ZlvVirtualList::columns() const {
    return columnsFor(breadth());
}

int ZlvVirtualList::lineCount(int breadth) const {
    const int perLine = columnsFor(breadth);
    // Rounds up to count a partly filled last line: 10 entries at 4 per line take 3 lines.
    return (m_count + perLine - 1) / perLine;
}

void ZlvVirtualList::ensureOffsets(int breadth) const {
    if (!m_rule || m_offsetsBreadth == breadth)
        return;
    // Lengths of 30 and 50 with a spacing of 10 give the starts 0, 40 and 100; the last one is the
    // end, from which lineExtent() gets the last line's length (100 - 40 - 10 = 50).
    m_offsets.assign(std::size_t(m_count) + 1, 0);
    qint64 position = 0;
    for (int i = 0; i < m_count; ++i) {
        m_offsets[std::size_t(i)] = position;
        position += qMax(0, m_rule(i, breadth)) + m_spacingAlong;
    }
    m_offsets[std::size_t(m_count)] = position;
    m_offsetsBreadth = breadth;
}

qint64 ZlvVirtualList::lineStart(int line) const {
    if (m_rule)
        return m_offsets[std::size_t(line)];
    return qint64(line) * (m_extent + m_spacingAlong);
}

int ZlvVirtualList::lineExtent(int line) const {
    if (m_rule)
        return int(m_offsets[std::size_t(line) + 1] - m_offsets[std::size_t(line)] - m_spacingAlong);
    return m_extent;
}

int ZlvVirtualList::lineAt(qint64 position) const {
    const int lines = lineCount(breadth());
    if (lines == 0)
        return 0;
    int line = 0;
    if (m_rule) {
        const auto end = m_offsets.begin() + lines;
        line = int(std::upper_bound(m_offsets.begin(), end, position) - m_offsets.begin()) - 1;
    } else {
        // Capped before narrowing, as a 64-bit quotient may not fit an int.
        line = int(std::min<qint64>(position / (m_extent + m_spacingAlong), INT_MAX));
    }
    return std::clamp(line, 0, lines - 1);
}

qint64 ZlvVirtualList::entriesLength(int breadth) const {
    const int lines = lineCount(breadth);
    if (lines == 0)
        return 0;
    ensureOffsets(breadth);
    // Ends with the last line itself, so the spacing after it is not counted.
    return lineStart(lines - 1) + lineExtent(lines - 1);
}

int ZlvVirtualList::marginsAlong() const {
    const QMargins margins = contentsMargins();
    return m_orientation == Qt::Vertical ? margins.top() + margins.bottom()
                                         : margins.left() + margins.right();
}

qint64 ZlvVirtualList::keptLength(int breadth) const {
    return std::min<qint64>(entriesLength(breadth), qMax(0, kMaxLength - marginsAlong()));
}

int ZlvVirtualList::contentLength(int breadth) const {
    return marginsAlong() + int(keptLength(breadth));
}

std::pair<qint64, int> ZlvVirtualList::viewWindow() const {
    if (!m_follower->view())
        return {0, 0};
    const bool vertical = m_orientation == Qt::Vertical;
    const QRect view = m_follower->viewRect();
    const QRect area = contentsRect();
    // The start is negative while the first entry lies below or right of the view's start.
    return {vertical ? view.top() - area.top() : view.left() - area.left(),
            vertical ? view.height() : view.width()};
}

qint64 ZlvVirtualList::shiftFor(qint64 start, int view, int breadth) const {
    const qint64 all = entriesLength(breadth);
    const qint64 kept = keptLength(breadth);
    // No shift when the entries fit, when the view covers the whole list (the division below needs
    // kept > view), or before the first entry.
    if (all <= kept || kept <= view || start <= 0)
        return 0;
    // From here on the last entries are aligned with the list's end. With 23,998,000 pixels of
    // entries kept on 8,000,000 and a view of 1,000, the ratio below is 3: start 1,000,000 shows
    // the entries from 3,000,000, a shift of 2,000,000, and the end has a shift of 15,998,000.
    if (start >= kept - view)
        return all - kept;
    // Rounded down, so that offsetOf never brings an entry in above the view's start.
    return qint64(std::floor((long double)start * (all - view) / (kept - view))) - start;
}

int ZlvVirtualList::offsetOf(int index) const {
    if (index < 0 || index >= m_count)
        return 0;
    const int across = breadth();
    ensureOffsets(across);
    const qint64 place = lineStart(index / columnsFor(across));
    const qint64 all = entriesLength(across);
    const qint64 kept = keptLength(across);
    const int view = viewWindow().second;
    qint64 start = place;
    if (all > kept && kept > view && place > 0) {
        // The inverse of shiftFor: the last view's worth is shown as it lies at the list's end.
        start = place >= all - view ? place - (all - kept)
                                    : qint64(std::floor((long double)place * (kept - view) / (all - view)));
    }
    const QRect area = contentsRect();
    const int margin = m_orientation == Qt::Vertical ? area.top() : area.left();
    // Clamped so the 64-bit sum fits an int.
    return int(std::clamp<qint64>(margin + start, INT_MIN / 2, INT_MAX / 2));
}

QRect ZlvVirtualList::itemRect(int index) const {
    if (index < 0 || index >= m_count)
        return {};
    const int across = breadth();
    ensureOffsets(across);
    const int perLine = columnsFor(across);
    const int line = index / perLine;
    const int column = index % perLine;
    // Rounds the edges, not the size, so that neighbours neither overlap nor leave gaps.
    const qreal itemBreadth = qMax<qreal>(0, (across - m_spacingAcross * (perLine - 1)) / qreal(perLine));
    // A breadth of 100 in 3 columns without spacing gives the edges 0–33, 33–67 and 67–100.
    const int from = qRound(column * (itemBreadth + m_spacingAcross));
    const int to = qRound(column * (itemBreadth + m_spacingAcross) + itemBreadth);
    const QRect area = contentsRect();
    // Uses the shift of the last updateRange(), so in a list beyond kMaxLength the result is only
    // as current as that call.
    const int along = int(std::clamp<qint64>(lineStart(line) - m_shift, INT_MIN / 4, INT_MAX / 4));
    if (m_orientation == Qt::Vertical)
        return {area.left() + from, area.top() + along, to - from, lineExtent(line)};
    return {area.left() + along, area.top() + from, lineExtent(line), to - from};
}

bool ZlvVirtualList::hasHeightForWidth() const {
    return m_orientation == Qt::Vertical;
}

int ZlvVirtualList::heightForWidth(int width) const {
    if (m_orientation != Qt::Vertical)
        return QWidget::heightForWidth(width);
    const QMargins margins = contentsMargins();
    return contentLength(width - margins.left() - margins.right());
}

QSize ZlvVirtualList::sizeHint() const {
    if (m_orientation == Qt::Vertical)
        return {QWidget::sizeHint().width(), heightForWidth(width())};
    return {contentLength(breadth()), QWidget::sizeHint().height()};
}

QSize ZlvVirtualList::minimumSizeHint() const {
    if (m_orientation == Qt::Vertical)
        return {0, heightForWidth(width())};
    return {contentLength(breadth()), 0};
}

bool ZlvVirtualList::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    // Showing, moving and another parent reach the range through the follower.
    if (event->type() == QEvent::Resize)
        relayout();
    return handled;
}

void ZlvVirtualList::relayout() {
    ensureOffsets(breadth());
    for (const auto &[index, item] : m_built.items()) {
        if (item)
            item->setGeometry(itemRect(index));
    }
    // The length follows the entries and the breadth; tell the layout above.
    updateGeometry();
    updateRange();
}

void ZlvVirtualList::updateRange() {
    // The builder, showing an entry or a slot of itemBuilt may lead back here; a nested call
    // returns at once, so the loops below are not disturbed.
    if (m_updating)
        return;
    // The follower sees only the target's own parent changes; an ancestor moved into another
    // scroll area is noticed here.
    m_follower->follow();
    if (!isVisible() || !m_builder || !m_follower->view())
        return;
    m_updating = true;
    const auto [start, viewLength] = viewWindow();
    const int cache = m_cacheExtent >= 0 ? m_cacheExtent : viewLength;
    const int across = breadth();
    ensureOffsets(across);
    const qint64 shift = shiftFor(start, viewLength, across);
    // The window on the entries' own places.
    const qint64 from = start + shift - cache;
    const qint64 to = start + shift + viewLength + cache;
    const int perLine = columnsFor(across);
    const int lines = lineCount(across);
    int first = 0;
    // 0 to -1 is the empty range: every made entry is dropped and none is built.
    int last = -1;
    if (lines > 0 && to > 0 && from < entriesLength(across)) {
        int firstLine = lineAt(std::max<qint64>(0, from));
        // A window starting in the spacing after a line begins with the next.
        if (lineStart(firstLine) + lineExtent(firstLine) <= from && firstLine + 1 < lines)
            ++firstLine;
        first = firstLine * perLine;
        // The window's end is exclusive, hence to - 1. The last line is taken whole, up to the
        // last entry there is.
        last = qMin(m_count - 1, (lineAt(to - 1) + 1) * perLine - 1);
    }
    // Entries that left: dropped after this turn, as the event that scrolled may be theirs.
    m_built.keepOnly(first, last);
    // A list longer than kMaxLength moves the entries that stay with the view.
    if (shift != m_shift) {
        // Set before the loop, because itemRect() reads it.
        m_shift = shift;
        for (const auto &[index, item] : m_built.items()) {
            if (item)
                item->setGeometry(itemRect(index));
        }
    }
    for (int i = first; i <= last; ++i) {
        if (m_built.has(i))
            continue;
        QWidget *item = m_builder(i);
        // An entry without a widget is not recorded, so the builder is asked again at the next
        // update.
        if (!item)
            continue;
        // setParent() hides a widget, so show() must come after it; the geometry is set in between
        // so the entry first appears in place.
        item->setParent(this);
        item->setGeometry(itemRect(i));
        item->show();
        m_built.add(i, item);
        Q_EMIT itemBuilt(i, item);
    }
    m_updating = false;
}
