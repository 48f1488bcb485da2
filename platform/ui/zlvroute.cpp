/*
 * Holds one page in a grid layout and answers questions about its place on the stack by asking the
 * navigator, its parent widget, so no copy of that state can go stale. A dialog route also paints
 * a barrier behind its page and turns a tap outside the page into maybePop() on the navigator.
 * Closing has two halves: willPop() asks the handlers for consent, and finish() hands out the
 * result.
 */
#include "platform/ui/zlvroute.h"

#include "platform/ui/zlvnavigator.h"

#include <QAbstractAnimation>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

ZlvRoute::ZlvRoute(ZlvNavigator *navigator, ZlvRouteSettings settings, const ZlvRouteTransition &transition)
    : QWidget(navigator)
    , m_settings(std::move(settings))
    , m_transition(transition)
    , m_layout(new QGridLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // A page route is opaque, so a page without its own background still hides the one below
    // while it slides in.
    setAutoFillBackground(true);
}

ZlvRoute::~ZlvRoute() = default;

ZlvRoute *ZlvRoute::of(QWidget *widget) {
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *route = qobject_cast<ZlvRoute *>(w))
            return route;
    }
    return nullptr;
}

ZlvNavigator *ZlvRoute::navigator() const {
    return qobject_cast<ZlvNavigator *>(parentWidget());
}

bool ZlvRoute::isActive() const {
    const ZlvNavigator *nav = navigator();
    return nav && nav->routes().contains(const_cast<ZlvRoute *>(this));
}

bool ZlvRoute::isCurrent() const {
    const ZlvNavigator *nav = navigator();
    return nav && nav->currentRoute() == this;
}

bool ZlvRoute::isFirst() const {
    const ZlvNavigator *nav = navigator();
    return nav && !nav->routes().isEmpty() && nav->routes().constFirst() == this;
}

void ZlvRoute::addWillPopHandler(QObject *context, std::function<bool()> handler) {
    m_willPop.push_back({QPointer<QObject>(context), std::move(handler)});
}

bool ZlvRoute::hasWillPopHandlers() const {
    for (const WillPopHandler &h : m_willPop) {
        if (h.context && h.handler)
            return true;
    }
    return false;
}

bool ZlvRoute::willPop() {
    // Copy: a handler may add another one or close the page.
    const std::vector<WillPopHandler> handlers = m_willPop;
    for (const WillPopHandler &h : handlers) {
        // The first refusal ends the round, so later handlers are not asked. The copied entries
        // still hold QPointers, so a handler whose context is destroyed during the loop is
        // skipped.
        if (h.context && h.handler && !h.handler())
            return false;
    }
    return true;
}

// Has to run before setPage(), which chooses the page's alignment from these options. Without the
// automatic fill, what lies below stays visible through a translucent barrier.
void ZlvRoute::makeDialog(const ZlvDialogOptions &options) {
    m_dialog = true;
    m_dialogOptions = options;
    setAutoFillBackground(false);
}

void ZlvRoute::setPage(QWidget *page) {
    m_page = page;
    page->setParent(this);
    if (m_dialog && !m_dialogOptions.fillWindow)
        m_layout->addWidget(page, 0, 0, Qt::AlignCenter);
    else
        m_layout->addWidget(page, 0, 0);
    page->show();
}

void ZlvRoute::finish(const ZlvRouteArguments &result) {
    // The result is delivered at most once; a repeated call changes nothing.
    if (m_finished)
        return;
    m_finished = true;
    // Take the callback first: it may push or pop on this navigator again.
    ZlvRouteCallback callback = std::move(m_onPopped);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    m_onPopped = nullptr;
    Q_EMIT popped(result);
    if (callback)
        callback(result);
}

bool ZlvRoute::isAnimating() const {
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

bool ZlvRoute::outsideContent(const QPoint &pos) const {
    // Without a page the whole route counts as outside.
    return !m_page || !m_page->geometry().contains(pos);
}

void ZlvRoute::paintEvent(QPaintEvent *event) {
    if (!m_dialog || m_dialogOptions.barrierColor.alpha() == 0)
        return QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), m_dialogOptions.barrierColor);
}

void ZlvRoute::mousePressEvent(QMouseEvent *event) {
    // A dialog's barrier swallows every click so nothing below reacts.
    if (!m_dialog)
        return QWidget::mousePressEvent(event);
    // The second press of the double click that opened the dialog does not close it.
    if (m_barrierTap.press(event) && !outsideContent(event->position().toPoint()))
        m_barrierTap.cancel();
}

void ZlvRoute::mouseReleaseEvent(QMouseEvent *event) {
    if (!m_dialog)
        return QWidget::mouseReleaseEvent(event);
    // Both ends of the tap must miss the page: a press on it has already cancelled the tap, and a
    // release over it is turned down here. release() stands first so that m_barrierTap sees the
    // release wherever it lands.
    const bool tapped = m_barrierTap.release(event, rect()) && outsideContent(event->position().toPoint());
    // A dialog that is already popped but still running its exit transition must not pop the route
    // beneath it.
    if (!tapped || !m_dialogOptions.barrierDismissible || !isActive())
        return;
    if (ZlvNavigator *nav = navigator(); nav && isCurrent())
        nav->maybePop();
}
