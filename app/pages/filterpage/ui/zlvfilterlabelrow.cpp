#include "app/pages/filterpage/ui/zlvfilterlabelrow.h"

#include "app/pages/filterpage/ui/zlvfilterlabeltext.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {
// One turn of the event loop measures at most this many names, and stops early past kSliceMs.
constexpr int kSliceNames = 1000;
constexpr int kSliceMs = 4;
std::optional<std::chrono::milliseconds> g_sliceTimeOverride;
} // namespace

ZLVFilterLabelRow::ZLVFilterLabelRow(VideoLabelViewItemPtr owner, TapHandler onTap, QWidget *parent)
    : QWidget(parent)
    , m_owner(std::move(owner))
    , m_onTap(std::move(onTap))
    , m_sizes(std::make_shared<Sizes>(Sizes{ZLVFilterLabelText::nameFont(font()), {}})) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_measuring.setInterval(0);
    connect(&m_measuring, &QTimer::timeout, this, &ZLVFilterLabelRow::measureSlice);
    // A short row is whole from the start; a long one goes on in later turns.
    measureSlice();
}

ZLVFilterLabelRow::~ZLVFilterLabelRow() = default;

void ZLVFilterLabelRow::setSliceTimeForTesting(std::optional<std::chrono::milliseconds> time) {
    g_sliceTimeOverride = time;
}

const VideoLabelViewItemList &ZLVFilterLabelRow::names() const {
    static const VideoLabelViewItemList none;
    return m_owner && m_owner->children ? *m_owner->children : none;
}

int ZLVFilterLabelRow::count() const {
    return int(names().size());
}

void ZLVFilterLabelRow::adoptSizes(const std::shared_ptr<Sizes> &sizes) {
    if (!sizes || sizes == m_sizes || sizes->font != m_sizes->font || int(sizes->sizes.size()) > count())
        return;
    if (sizes->sizes.size() < m_sizes->sizes.size())
        return;
    m_sizes = sizes;
    m_lines = Lines();
    m_hintMeasured = -1;
    m_laidOut = measuredCount();
    if (isMeasured()) {
        m_measuring.stop();
    } else if (!m_measuring.isActive()) {
        m_measuring.start();
    }
    fitHeight();
    placeBuilt();
}

void ZLVFilterLabelRow::measureSlice() {
    QElapsedTimer clock;
    clock.start();
    const QFontMetrics metrics(m_sizes->font);
    const VideoLabelViewItemList &list = names();
    std::vector<QSize> &sizes = m_sizes->sizes;
    const std::size_t end = std::min(list.size(), sizes.size() + kSliceNames);
    const std::size_t before = sizes.size();
    const qint64 sliceMs = g_sliceTimeOverride ? g_sliceTimeOverride->count() : kSliceMs;
    while (sizes.size() < end) {
        sizes.push_back(ZLVFilterLabelText::sizeFor(metrics, list[sizes.size()]->name));
        if ((sizes.size() - before) % 64 == 0 && clock.elapsed() >= sliceMs)
            break;
    }
    const bool done = sizes.size() == list.size();
    // Another row of the same node may have measured some of them (the sizes are shared).
    if (int(sizes.size()) != m_laidOut) {
        m_laidOut = int(sizes.size());
        fitHeight();
        updateRange();
        // One turn more once all are measured: the layouts above settle on the last height.
        if (!m_measuring.isActive())
            m_measuring.start();
        if (done)
            Q_EMIT measured();
        return;
    }
    if (done) {
        m_measuring.stop();
        fitHeight();
    }
}

const ZLVFilterLabelRow::Lines &ZLVFilterLabelRow::linesAt(int width) const {
    if (m_lines.width != width) {
        m_lines = Lines();
        m_lines.width = width;
    }
    const std::vector<QSize> &sizes = m_sizes->sizes;
    Lines &lines = m_lines;
    for (int i = lines.measured; i < int(sizes.size()); ++i) {
        const QSize size = sizes[std::size_t(i)];
        if (lines.first.empty() || (lines.openX > 0 && lines.openX + size.width() > width)) {
            lines.top.push_back(lines.first.empty() ? 0 : lines.top.back() + lines.openHeight);
            lines.first.push_back(i);
            lines.openX = 0;
            lines.openHeight = 0;
        }
        lines.openX += size.width();
        lines.openHeight = std::max(lines.openHeight, size.height());
    }
    lines.measured = int(sizes.size());
    return lines;
}

int ZLVFilterLabelRow::heightForWidth(int width) const {
    const Lines &lines = linesAt(width);
    return lines.first.empty() ? 0 : lines.top.back() + lines.openHeight;
}

QSize ZLVFilterLabelRow::sizeHint() const {
    if (m_hintMeasured != measuredCount()) {
        const std::vector<QSize> &sizes = m_sizes->sizes;
        int sum = m_hintMeasured < 0 ? 0 : m_hintWidth;
        for (std::size_t i = std::size_t(std::max(0, m_hintMeasured)); i < sizes.size(); ++i)
            sum += sizes[i].width();
        m_hintWidth = sum;
        m_hintMeasured = measuredCount();
    }
    return {m_hintWidth, height()};
}

QSize ZLVFilterLabelRow::minimumSizeHint() const {
    // Any width: the names wrap onto more lines.
    return {0, height()};
}

ZLVFilterLabelText *ZLVFilterLabelRow::itemAt(int index) const {
    return static_cast<ZLVFilterLabelText *>(m_built.at(index));
}

QRect ZLVFilterLabelRow::itemRect(int index) const {
    const Lines &lines = linesAt(width());
    if (index < 0 || index >= lines.measured)
        return {};
    const std::size_t line = std::size_t(std::upper_bound(lines.first.begin(), lines.first.end(), index) -
                                         lines.first.begin() - 1);
    const std::vector<QSize> &sizes = m_sizes->sizes;
    int x = 0;
    for (int i = lines.first[line]; i < index; ++i)
        x += sizes[std::size_t(i)].width();
    const QSize size = sizes[std::size_t(index)];
    return {x, lines.top[line], std::min(size.width(), std::max(width(), 1)), size.height()};
}

bool ZLVFilterLabelRow::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Resize:
        // Another width may take another number of lines.
        if (static_cast<QResizeEvent *>(event)->oldSize().width() != width())
            fitHeight();
        placeBuilt();
        break;
    case QEvent::Hide:
        // A row put away (the rows are made again) leaves the measuring to its successor.
        m_measuring.stop();
        break;
    case QEvent::Show:
        if (!isMeasured())
            m_measuring.start();
        updateRange();
        break;
    case QEvent::Move:
    case QEvent::ParentChange:
        updateRange();
        break;
    case QEvent::FontChange:
        if (ZLVFilterLabelText::nameFont(font()) != m_sizes->font) {
            m_sizes = std::make_shared<Sizes>(Sizes{ZLVFilterLabelText::nameFont(font()), {}});
            m_lines = Lines();
            m_hintMeasured = -1;
            m_laidOut = -1;
            measureSlice();
            placeBuilt();
        }
        break;
    default:
        break;
    }
    return handled;
}

bool ZLVFilterLabelRow::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == m_view || watched == m_scrolled) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        updateRange();
    return QWidget::eventFilter(watched, event);
}

// The row is as high as its lines at its width: a height of its own, which the layouts above
// take as it changes (a height for the width would stay in their caches).
void ZLVFilterLabelRow::fitHeight() {
    const int height = heightForWidth(width());
    if (height == minimumHeight() && height == maximumHeight())
        return;
    setFixedHeight(height);
    // The layouts between the row and the scrolled content take the new height now, each in turn
    // from the row up: a layout waiting for its widget to be shown would otherwise keep the old.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (QLayout *layout = up->layout()) {
            layout->invalidate();
            layout->activate();
        }
        if (up == m_scrolled || up->isWindow())
            break;
    }
    // And the scroll area sizes its content again.
    if (m_area) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_area, &request);
    }
}

// The names keep their widgets where their lines now lie; then the range follows.
void ZLVFilterLabelRow::placeBuilt() {
    for (const auto &[index, item] : m_built.items()) {
        if (item)
            item->setGeometry(itemRect(index));
    }
    updateRange();
}

// Finds the scroll area the row is seen through and follows its scrolling and its size.
void ZLVFilterLabelRow::follow() {
    QAbstractScrollArea *area = nullptr;
    for (QWidget *up = parentWidget(); up && !area; up = up->parentWidget())
        area = qobject_cast<QAbstractScrollArea *>(up);
    QWidget *view = area ? area->viewport() : window();
    auto *scrollArea = qobject_cast<QScrollArea *>(area);
    QWidget *scrolled = scrollArea ? scrollArea->widget() : nullptr;
    if (area == m_area && view == m_view && scrolled == m_scrolled)
        return;
    if (m_area)
        disconnect(m_area->verticalScrollBar(), nullptr, this, nullptr);
    for (QWidget *watched : {m_view.data(), m_scrolled.data()}) {
        if (watched && watched != this)
            watched->removeEventFilter(this);
    }
    m_area = area;
    m_view = view;
    m_scrolled = scrolled;
    if (m_area)
        connect(m_area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &ZLVFilterLabelRow::updateRange);
    for (QWidget *watched : {m_view.data(), m_scrolled.data()}) {
        if (watched && watched != this)
            watched->installEventFilter(this);
    }
}

void ZLVFilterLabelRow::updateRange() {
    if (m_updating)
        return;
    follow();
    if (!isVisible() || !m_view)
        return;
    m_updating = true;
    const Lines &lines = linesAt(width());
    // The view in the row's coordinates, and half its length before and after it.
    const QRect seen(mapFrom(m_view.data(), QPoint(0, 0)), m_view->size());
    const int margin = seen.height() / 2;
    const int from = seen.top() - margin;
    const int to = seen.bottom() + margin;
    int first = 0;
    int last = -1;
    if (!lines.first.empty() && to >= 0 && from < lines.top.back() + lines.openHeight) {
        const auto lineAt = [&lines](int y) {
            const auto found = std::upper_bound(lines.top.begin(), lines.top.end(), y);
            return std::size_t(std::max<std::ptrdiff_t>(0, found - lines.top.begin() - 1));
        };
        const std::size_t firstLine = lineAt(from);
        const std::size_t lastLine = lineAt(to);
        first = lines.first[firstLine];
        last = lastLine + 1 < lines.first.size() ? lines.first[lastLine + 1] - 1 : lines.measured - 1;
    }
    // Names that left: dropped after this turn, as the event that scrolled may be theirs.
    m_built.keepOnly(first, last);
    const VideoLabelViewItemList &list = names();
    for (int i = first; i <= last; ++i) {
        if (m_built.has(i))
            continue;
        const VideoLabelViewItemPtr &item = list[std::size_t(i)];
        auto *text = new ZLVFilterLabelText(
            item->name, item->isSelected,
            [onTap = m_onTap, item] {
                if (onTap)
                    onTap(item);
            },
            this);
        text->setGeometry(itemRect(i));
        text->show();
        m_built.add(i, text);
    }
    m_updating = false;
}
