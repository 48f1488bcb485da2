/*
 * Takes one picture of the running program by driving its window like a user and saving what it
 * shows. start() begins a timer whose ticks run poll(), a state machine: wait for the home tabs,
 * perform the action, click a text if asked, wait for quiet, maximise or scroll on request, then
 * save a PNG. Two counters steer it: m_quiet counts ticks in a row without loading, m_waited the
 * ticks spent against a limit. Success and failure both leave through finish(), which stops the
 * timer, prints a line and reports a code.
 */
#include "tools/screenshots/lib/zlvscreenshotdriver.h"

#include "app/myapp.h"
#include "app/pages/home/ui/zlvhomepage.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "app/utils/navigatormachine.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvoverlay.h"
#include "platform/ui/zlvwindowmanager.h"
#include "uikit/utils/zlvbackdropfilterblur.h"
#include "uikit/utils/zlvorvexmessagecenter.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
// The unit of the counts below: 12 polls are about 1.2 s and 300 about 30 s.
constexpr int kPollMs = 100;
// Nothing loading for this long counts as settled: a tab's request may start a moment after the click.
constexpr int kQuietPolls = 12;
// Pictures fade in after they arrive.
constexpr int kFadePolls = 6;
// Counted afresh after the action and after the text click; settling, scrolling and saving share
// one such budget.
constexpr int kGiveUpPolls = 300;
// A page's first answers are in by then; a short clip must still be playing when it is shot.
constexpr int kMaximizePolls = 5;

ZLVHomePage *homeOf(MyApp *frame) {
    return frame ? frame->findChild<ZLVHomePage *>() : nullptr;
}

// Turns the wheel over the lists around `widget` until its middle is inside them.
void wheelIntoView(QWidget *widget) {
    // Works outwards from the innermost list, since a list may itself sit inside a scrolling page.
    // Asking the viewport rather than the area leaves out widgets beside the scrolled content,
    // such as scroll bars.
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(parent);
        if (!area || !area->viewport()->isAncestorOf(widget))
            continue;
        QWidget *viewport = area->viewport();
        for (int guard = 0; guard < 300; ++guard) {
            // The middle in viewport coordinates: 900 in a viewport 600 high lies below it and
            // gets a notch of -120, while -40 lies above and gets +120.
            const int y = widget->mapTo(viewport, widget->rect().center()).y();
            if (y >= 0 && y < viewport->height())
                break;
            const int before = area->verticalScrollBar()->value();
            const QPointF at = QRectF(viewport->rect()).center();
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, y < 0 ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            // A notch that moves nothing ends the work on this list, and the next outer one is
            // tried.
            if (area->verticalScrollBar()->value() == before)
                break;
        }
    }
}
} // namespace

// The timer is a child of the driver and is deleted with it; no poll runs before start().
ZlvScreenShotDriver::ZlvScreenShotDriver(ZlvScreenShot shot, QString folder,
                                         std::function<void(int)> finished, QObject *parent)
    : QObject(parent)
    , m_shot(std::move(shot))
    , m_folder(std::move(folder))
    , m_finished(std::move(finished)) {
    m_timer = new QTimer(this);
    m_timer->setInterval(kPollMs);
    connect(m_timer, &QTimer::timeout, this, &ZlvScreenShotDriver::poll);
}

// The first poll comes one interval later, from the event loop, so the caller gets control back
// before any step is taken.
void ZlvScreenShotDriver::start(MyApp *frame, QWidget *window) {
    m_frame = frame;
    m_window = window;
    m_timer->start();
}

bool ZlvScreenShotDriver::busy() const {
    return m_window && isLoading(m_window);
}

// Looks for a loading overlay, a backdrop still blurring or a picture still loading anywhere below
// the window. Hidden backdrops and pictures do not count, so those on a tab page in the background
// do not hold up the shot.
bool ZlvScreenShotDriver::isLoading(const QWidget *window) {
    for (const ZlvOverlay *overlay : window->findChildren<ZlvOverlay *>()) {
        if (overlay->isLoadingShown())
            return true;
    }
    for (const ZLVBackdropFilterBlur *backdrop : window->findChildren<ZLVBackdropFilterBlur *>()) {
        if (backdrop->isVisible() && backdrop->isBlurring())
            return true;
    }
    for (const ZlvNetworkImage *image : window->findChildren<ZlvNetworkImage *>()) {
        if (image->isVisible() && image->state() == ZlvNetworkImage::State::loading)
            return true;
    }
    return false;
}

// Gives the text that clickText() compares, and a null string for other kinds of widget. A label
// with rich text gives its markup, not just the visible words.
QString ZlvScreenShotDriver::shownText(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *elided = qobject_cast<const ZlvElidedLabel *>(widget))
        return elided->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

// Picks the visible area with the largest viewport among those that can scroll vertically: 1000 x
// 600 wins over a side list of 200 x 600. Null when nothing can scroll.
QAbstractScrollArea *ZlvScreenShotDriver::mainList(const QWidget *window) {
    QAbstractScrollArea *best = nullptr;
    qint64 bestArea = 0;
    for (QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>()) {
        if (!area->isVisible() || area->verticalScrollBar()->maximum() <= 0)
            continue;
        const qint64 size = qint64(area->viewport()->width()) * area->viewport()->height();
        if (size > bestArea) {
            best = area;
            bestArea = size;
        }
    }
    return best;
}

// Returns false with a text in `error`, which must not be null. A click takes two steps: only the
// tab is chosen here, and clickText() follows once the page is quiet.
bool ZlvScreenShotDriver::act(QString *error) {
    using Action = ZlvScreenShot::Action;
    switch (m_shot.action) {
    case Action::none:
        return true;
    case Action::tab:
    case Action::click: {
        const QString title =
            m_shot.action == Action::tab ? m_shot.target : m_shot.target.section(u'/', 0, 0);
        if (clickTab(title))
            return true;
        *error = u"no home tab "_s + title;
        return false;
    }
    case Action::route: {
        ZlvNavigator *pane = NavigatorMachine::sharedInstance().navigator();
        if (!pane || !pane->pushNamed(m_shot.target, m_shot.arguments)) {
            *error = u"the right pane did not open "_s + m_shot.target;
            return false;
        }
        return true;
    }
    case Action::windowRoute:
        if (!m_frame->rootNavigator()->pushNamed(m_shot.target, m_shot.arguments)) {
            *error = u"the window did not open "_s + m_shot.target;
            return false;
        }
        return true;
    case Action::post:
        ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(m_shot.target, m_shot.arguments);
        return true;
    }
    return true;
}

// Needs a home page with one row per item, which poll() has checked in the same tick.
bool ZlvScreenShotDriver::clickTab(const QString &title) {
    ZLVHomePage *home = homeOf(m_frame);
    const auto &items = home->topBarViewModel()->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].title != title)
            continue;
        // A tab that is already selected counts as found without another click. The item's index
        // also serves as the row's.
        if (int(i) != home->topBarViewModel()->selectedIndex())
            QTest::mouseClick(home->tabColumn()->rows().value(int(i)), Qt::LeftButton);
        return true;
    }
    return false;
}

// Returns false as long as the page, the text or a widget to click is absent; poll() then calls it
// again on later ticks until the limit is reached.
bool ZlvScreenShotDriver::clickText() {
    ZLVHomePage *home = homeOf(m_frame);
    QWidget *page = home && home->tabPages() ? home->tabPages()->currentWidget() : nullptr;
    if (!page)
        return false;
    // Everything after the first slash, so Home/A/B looks for A/B on the tab Home.
    const QString text = m_shot.target.section(u'/', 1);
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!widget->isVisible() || shownText(widget).trimmed() != text)
            continue;
        // Scrolling moves the widget, so it has to come before the position is taken.
        wheelIntoView(widget);
        // On whatever the window shows there, as a pointer would.
        const QPoint centre = widget->mapTo(m_window, widget->rect().center());
        QWidget *target = m_window->childAt(centre);
        // Null when the middle lies outside the window or no child covers it: a later poll tries
        // again.
        if (!target)
            return false;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_window, centre));
        return true;
    }
    return false;
}

// Completes the "gave up waiting" message; steps without a text of their own share the last one.
QString ZlvScreenShotDriver::waitedFor() const {
    switch (m_step) {
    case Step::tabs:
        return u"for the home screen's tabs"_s;
    case Step::click:
        return u"for a widget that shows \""_s + m_shot.target.section(u'/', 1) + u"\" on the tab \""_s +
               m_shot.target.section(u'/', 0, 0) + u"\" (a picture without text cannot be clicked by text)"_s;
    case Step::act:
    case Step::settle:
    case Step::scroll:
    case Step::settleAfterScroll:
    case Step::save:
        break;
    }
    return u"until nothing loads any more"_s;
}

// Blocks for the 300 ms of the wait below, during which events go on being handled.
void ZlvScreenShotDriver::maximize() {
    ZlvWindowManager &manager = ZlvWindowManager::instance();
    bool heard = false;
    QObject watch;
    // Listening starts before the click, so an event sent during the click itself is heard too.
    manager.addListener(
        &watch, [&heard](ZlvWindowEvent event) { heard = heard || event == ZlvWindowEvent::maximize; });
    // The player's full-screen button where the page shows one, as the user presses it.
    QAbstractButton *button = nullptr;
    // The loop does not stop at a match: with several visible buttons the last one is pressed.
    for (QAbstractButton *candidate : m_window->findChildren<QAbstractButton *>(u"fullscreenButton"_s)) {
        if (candidate->isVisible())
            button = candidate;
    }
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        manager.maximize();
    QTest::qWait(300);
    if (heard)
        return;
    // A display without a window manager keeps the window as it was: stand in for the manager.
    if (QScreen *screen = m_window->screen())
        m_window->setGeometry(screen->availableGeometry());
    // No maximize event was heard, so one is sent here, after the geometry is set, and receivers
    // find the window at its new size.
    Q_EMIT manager.windowEvent(ZlvWindowEvent::maximize);
}

void ZlvScreenShotDriver::scrollToEnd() {
    QAbstractScrollArea *list = m_window ? mainList(m_window) : nullptr;
    if (!list) {
        m_lastEnd = 0;
        return;
    }
    QScrollBar *bar = list->verticalScrollBar();
    // Kept before the bar moves, so that growth caused by the move shows up as a difference in the
    // next step.
    m_lastEnd = bar->maximum();
    bar->setValue(bar->maximum());
}

// Moves on by one step at most, except that the tabs step runs into the action. A return that
// leaves m_step as it was means the same step is tried again at the next tick.
void ZlvScreenShotDriver::poll() {
    if (!m_frame || !m_window) {
        finish(1, u"the program's window went away"_s);
        return;
    }
    if (++m_waited > kGiveUpPolls) {
        finish(1, u"gave up waiting "_s + waitedFor());
        return;
    }
    // One busy tick sets the count back to 0, so the thresholds below ask for an unbroken quiet
    // run.
    m_quiet = busy() ? 0 : m_quiet + 1;
    switch (m_step) {
    case Step::tabs: {
        ZLVHomePage *home = homeOf(m_frame);
        // Items can be known before their rows are built, and clickTab() needs a row for the item
        // it finds.
        if (!home || home->topBarViewModel()->items().empty() ||
            home->tabColumn()->rows().size() != int(home->topBarViewModel()->items().size()))
            return;
        // Goes on within the same tick, so act() works on the home page just checked.
        m_step = Step::act;
        [[fallthrough]];
    }
    case Step::act: {
        QString error;
        if (!act(&error)) {
            finish(1, error);
            return;
        }
        m_step = m_shot.action == ZlvScreenShot::Action::click ? Step::click : Step::settle;
        // Both counters start again, so quiet ticks from before the action do not count for the
        // page it opened.
        m_waited = 0;
        m_quiet = 0;
        return;
    }
    case Step::click:
        // Once the tab's page is up and shows the text.
        if (m_quiet < kMaximizePolls || !clickText())
            return;
        m_step = Step::settle;
        m_waited = 0;
        m_quiet = 0;
        return;
    case Step::settle:
        // The flag keeps this to once per shot, as m_quiet passes 5 again on its way to 12.
        if (m_shot.maximized && !m_maximizeDone && m_quiet >= kMaximizePolls) {
            // Once the page is up, as a user would press the button; then it settles again.
            m_maximizeDone = true;
            maximize();
            m_quiet = 0;
            return;
        }
        if (m_quiet < kQuietPolls)
            return;
        m_step = m_shot.scrollToEnd ? Step::scroll : Step::save;
        m_quiet = 0;
        return;
    case Step::scroll:
        scrollToEnd();
        m_step = Step::settleAfterScroll;
        return;
    case Step::settleAfterScroll: {
        if (m_quiet < kQuietPolls)
            return;
        // Entries built as they come into view make the list longer: follow it to its real end.
        QAbstractScrollArea *list = mainList(m_window);
        // With 2000 recorded and a maximum of 3500 now, the scroll step runs again and records
        // 3500; once the two agree, the shot is saved. A window without a scrolling list goes
        // straight on.
        if (list && list->verticalScrollBar()->maximum() != m_lastEnd) {
            m_step = Step::scroll;
            return;
        }
        m_step = Step::save;
        m_quiet = 0;
        return;
    }
    case Step::save: {
        // m_quiet was set to 0 on the way here, so this is a further run of about 0.6 s.
        if (m_quiet < kFadePolls)
            return;
        // The result is not looked at: a folder that could not be made shows up as a failed save
        // below.
        QDir().mkpath(m_folder);
        const QString path = QDir(m_folder).filePath(m_shot.name + u".png"_s);
        // grab() renders the widgets into a pixmap instead of reading the screen, so other windows
        // lying on top do not appear.
        if (!m_window->grab().save(path)) {
            finish(1, u"could not write "_s + path);
            return;
        }
        finish(0, path);
        return;
    }
    }
}

// The timer stops first, so no further poll follows. The output is flushed before the callback,
// which may end the program, and no member is used after that call.
void ZlvScreenShotDriver::finish(int code, const QString &message) {
    m_timer->stop();
    std::fprintf(code == 0 ? stdout : stderr, "%s: %s\n", qUtf8Printable(m_shot.name),
                 qUtf8Printable(message));
    std::fflush(code == 0 ? stdout : stderr);
    if (m_finished)
        m_finished(code);
}
