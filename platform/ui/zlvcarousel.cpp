/*
 * Shows a row of pages at a fractional position, where 1.5 is halfway between pages 1 and 2.
 * Jumps, animation steps and drags all end in setPosition, which lays the pages out and then
 * reports a change of the nearest page. The layout step builds pages as they come into view and
 * drops distant ones, so m_pages holds just a window around the position. An application-wide
 * event filter turns mouse events into a drag, and the release picks a page to animate to; settled
 * follows when that animation ends.
 */
#include "platform/ui/zlvcarousel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <cmath>

namespace {

// Past either end a drag moves the pages at this share of the pointer, at most this far.
constexpr qreal kResistance = 0.35;
constexpr qreal kMaxOvershoot = 0.4;
// A release faster than this (pixels per second) goes on to the next page.
constexpr qreal kFlingVelocity = 300;
constexpr quint64 kVelocityWindowMs = 100;
constexpr int kSnapMs = 250;
// Pages this far (in pages) outside the view are dropped.
constexpr int kKeepAround = 2;

} // namespace

ZlvCarousel::ZlvCarousel(QWidget *parent)
    : QWidget(parent)
    , m_animation(new QVariantAnimation(this)) {
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    // Setting the start or end value of a stopped animation reports a value too: only a
    // running one moves the pages.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_animation->state() == QAbstractAnimation::Running)
            setPosition(value.toReal());
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { Q_EMIT settled(m_current); });
    // Pages are often buttons or pictures that take the press; the drag is watched above them.
    qApp->installEventFilter(this);
}

ZlvCarousel::~ZlvCarousel() {
    qApp->removeEventFilter(this);
}

void ZlvCarousel::setPages(int count, Builder builder) {
    // Stopped first, or a running animation would go on moving the new pages towards a target from
    // the old count.
    m_animation->stop();
    while (!m_pages.empty())
        dropPage(m_pages.begin()->first);
    m_count = qMax(0, count);
    m_builder = std::move(builder);
    // The old position is rounded to a whole page and kept within the new count: at 4.3 with 3
    // pages now, it becomes 2.
    setPosition(m_count == 0 ? 0 : qBound<qreal>(0, std::round(m_position), m_count - 1));
}

void ZlvCarousel::setViewportFraction(qreal fraction) {
    m_fraction = fraction > 0 ? fraction : 1;
    relayout();
}

qreal ZlvCarousel::pageWidth() const {
    // At least 1, because positions and velocities are divided by this width.
    return qMax<qreal>(1, width() * m_fraction);
}

int ZlvCarousel::clampPage(int page) const {
    return m_count == 0 ? 0 : qBound(0, page, m_count - 1);
}

void ZlvCarousel::jumpToPage(int page) {
    m_animation->stop();
    setPosition(clampPage(page));
    Q_EMIT settled(m_current);
}

void ZlvCarousel::animateToPage(int page, int durationMs) {
    moveTo(clampPage(page), durationMs);
}

bool ZlvCarousel::isMoving() const {
    return m_dragging || m_animation->state() == QAbstractAnimation::Running;
}

void ZlvCarousel::moveTo(qreal target, int durationMs) {
    m_animation->stop();
    // qFuzzyCompare is relative and of no use against 0, so both sides are moved up by 1. A target
    // already reached settles at once, without an animation.
    if (durationMs <= 0 || qFuzzyCompare(target + 1, m_position + 1)) {
        setPosition(target);
        Q_EMIT settled(m_current);
        return;
    }
    m_animation->setDuration(durationMs);
    m_animation->setStartValue(m_position);
    m_animation->setEndValue(target);
    m_animation->start();
}

QWidget *ZlvCarousel::pageWidget(int page) const {
    auto found = m_pages.find(page);
    return found == m_pages.end() ? nullptr : found->second.data();
}

std::vector<int> ZlvCarousel::builtPages() const {
    std::vector<int> pages;
    for (const auto &[page, widget] : m_pages) {
        if (widget)
            pages.push_back(page);
    }
    return pages;
}

void ZlvCarousel::rebuildPages() {
    // A copy of the indices, since dropPage erases from m_pages.
    std::vector<int> pages = builtPages();
    for (int page : pages)
        dropPage(page);
    relayout();
}

void ZlvCarousel::dropPage(int page) {
    auto found = m_pages.find(page);
    if (found == m_pages.end())
        return;
    // Later: the page may be the receiver of the mouse event that moved us.
    if (found->second) {
        found->second->hide();
        found->second->deleteLater();
    }
    m_pages.erase(found);
}

void ZlvCarousel::setPosition(qreal position) {
    m_position = position;
    relayout();
    const int nearest = clampPage(int(std::lround(position)));
    if (nearest != m_current) {
        // The pages are placed and m_current is stored before the signal, so a slot that asks for
        // either sees the new state.
        m_current = nearest;
        Q_EMIT currentPageChanged(m_current);
    }
}

void ZlvCarousel::relayout() {
    if (m_count == 0)
        return;
    const qreal pw = pageWidth();
    const qreal inset = (width() - pw) / 2;
    auto leftOf = [&](int page) { return (page - m_position) * pw + inset; };
    // With a width of 400 and a fraction of 0.8, pages are 320 wide and the inset is 40. At
    // position 2 the range is floor(1.875) - 1 = 0 to ceil(3.125) + 1 = 5, before clamping; of
    // these, pages 1 to 3 are visible.
    const int first = clampPage(int(std::floor(m_position - inset / pw)) - 1);
    const int last = clampPage(int(std::ceil(m_position + (width() - inset) / pw)) + 1);

    // Collected first, because dropPage erases from the map being walked. Entries whose widget was
    // deleted elsewhere go too, so that the page can be built again.
    std::vector<int> far;
    for (const auto &[page, widget] : m_pages) {
        if (!widget || page < first - kKeepAround || page > last + kKeepAround)
            far.push_back(page);
    }
    for (int page : far)
        dropPage(page);

    for (int page = first; page <= last; ++page) {
        const qreal left = leftOf(page);
        const bool visible = left < width() && left + pw > 0;
        QWidget *widget = pageWidget(page);
        if (!widget && visible && m_builder) {
            // A null result is not stored, so the builder is asked again at each layout while the
            // page is in view.
            widget = m_builder(page);
            if (!widget)
                continue;
            widget->setParent(this);
            m_pages[page] = widget;
        }
        if (!widget)
            continue;
        // Both edges are rounded rather than the width, so neighbours meet without a gap: pages
        // 100.5 wide starting at 0 get edges 0, 101 and 201.
        const int x = qRound(left);
        widget->setGeometry(x, 0, qRound(left + pw) - x, height());
        widget->setVisible(visible);
    }
}

void ZlvCarousel::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    relayout();
}

void ZlvCarousel::wheelEvent(QWheelEvent *event) {
    // Only sideways scrolling pages; an upright wheel scrolls the page around us.
    const QPoint delta = event->angleDelta();
    if (m_count == 0 || std::abs(delta.x()) <= std::abs(delta.y())) {
        event->ignore();
        return;
    }
    m_wheel += delta.x();
    // Small touchpad deltas add up until they reach 120, one notch of a common wheel. A positive
    // sum goes to the page before.
    if (std::abs(m_wheel) >= 120) {
        const int step = m_wheel > 0 ? -1 : 1;
        m_wheel = 0;
        // During an animation the step counts from its target, so two quick notches move two pages
        // even if the first has not arrived.
        const int from = m_animation->state() == QAbstractAnimation::Running
                             ? int(std::lround(m_animation->endValue().toReal()))
                             : m_current;
        animateToPage(from + step);
    }
    event->accept();
}

bool ZlvCarousel::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (m_cancelling || m_count == 0 ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || (target != this && !isAncestorOf(target)))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);

    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_animation->stop();
        m_tracking = true;
        m_dragging = false;
        m_pressGlobal = mouse->globalPosition();
        m_pressPosition = m_position;
        m_samples = {{mouse->timestamp(), mouse->globalPosition().x()}};
        return false;
    }
    if (!m_tracking)
        return false;

    const QPointF moved = mouse->globalPosition() - m_pressGlobal;
    if (type == QEvent::MouseMove) {
        if (!(mouse->buttons() & Qt::LeftButton))
            return false;
        if (!m_dragging) {
            // A short or mostly upright move is not a drag yet. It goes on to the page, and a
            // later move may still start the drag.
            if (std::abs(moved.x()) < QApplication::startDragDistance() ||
                std::abs(moved.x()) < std::abs(moved.y()))
                return false;
            m_dragging = true;
            // The pressed page must not take the end of a drag for a click: hand it a release
            // away from itself.
            if (target != this) {
                // The release sent here passes through this same application filter; the flag lets
                // it through to the page without ending the drag.
                m_cancelling = true;
                QMouseEvent cancel(QEvent::MouseButtonRelease, QPointF(-1e6, -1e6), mouse->globalPosition(),
                                   Qt::LeftButton, Qt::NoButton, mouse->modifiers());
                QApplication::sendEvent(target, &cancel);
                m_cancelling = false;
            }
        }
        qreal position = m_pressPosition - moved.x() / pageWidth();
        const qreal lastPage = m_count - 1;
        // Past an end the pages follow at a reduced rate: a raw position of -0.5 becomes -0.175,
        // while -2 would give -0.7 and is held at -0.4.
        if (position < 0)
            position = qMax(-kMaxOvershoot, position * kResistance);
        else if (position > lastPage)
            position = qMin(lastPage + kMaxOvershoot, lastPage + (position - lastPage) * kResistance);
        m_samples.push_back({mouse->timestamp(), mouse->globalPosition().x()});
        setPosition(position);
        return true;
    }

    // Release.
    if (mouse->button() != Qt::LeftButton)
        return false;
    m_tracking = false;
    if (!m_dragging)
        return false;
    m_dragging = false;
    const quint64 now = mouse->timestamp();
    qreal velocity = 0;
    const Sample *oldest = nullptr;
    for (const Sample &sample : m_samples) {
        // Samples are in time order, so the first one inside the window is its oldest. If the
        // pointer rested before the release, none is found and the velocity stays 0.
        if (now - sample.time <= kVelocityWindowMs) {
            oldest = &sample;
            break;
        }
    }
    if (oldest && now > oldest->time)
        velocity = (mouse->globalPosition().x() - oldest->x) * 1000.0 / qreal(now - oldest->time);
    m_samples.clear();
    // The sign turns because a pointer moving right lowers the position.
    snap(-velocity / pageWidth());
    return true;
}

void ZlvCarousel::snap(qreal velocityPagesPerSecond) {
    qreal target = m_position;
    // Half a page tips the rounding: released at 1.2, a fast flick forward gives 1.7 and lands on
    // page 2, while a slow release goes back to page 1.
    if (std::abs(velocityPagesPerSecond * pageWidth()) >= kFlingVelocity)
        target += velocityPagesPerSecond > 0 ? 0.5 : -0.5;
    moveTo(clampPage(int(std::lround(target))), kSnapMs);
}
