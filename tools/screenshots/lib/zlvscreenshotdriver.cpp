#include "tools/screenshots/lib/zlvscreenshotdriver.h"

#include "app/myapp.h"
#include "app/pages/home/ui/zlvhomepage.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "app/utils/navigatormachine.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvoverlay.h"
#include "platform/ui/zlvwindowmanager.h"
#include "uikit/utils/zlvbackdropfilterblur.h"
#include "uikit/utils/zlvorvexmessagecenter.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPollMs = 100;
// Nothing loading for this long counts as settled: a tab's request may start a moment after the click.
constexpr int kQuietPolls = 12;
// Pictures fade in after they arrive.
constexpr int kFadePolls = 6;
constexpr int kGiveUpPolls = 300;
// A page's first answers are in by then; a short clip must still be playing when it is shot.
constexpr int kMaximizePolls = 5;

ZLVHomePage *homeOf(MyApp *frame) {
    return frame ? frame->findChild<ZLVHomePage *>() : nullptr;
}

} // namespace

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

void ZlvScreenShotDriver::start(MyApp *frame, QWidget *window) {
    m_frame = frame;
    m_window = window;
    m_timer->start();
}

bool ZlvScreenShotDriver::busy() const {
    return m_window && isLoading(m_window);
}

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

bool ZlvScreenShotDriver::act(QString *error) {
    using Action = ZlvScreenShot::Action;
    switch (m_shot.action) {
    case Action::none:
        return true;
    case Action::tab: {
        ZLVHomePage *home = homeOf(m_frame);
        const auto &items = home->topBarViewModel()->items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].title != m_shot.target)
                continue;
            if (int(i) != home->topBarViewModel()->selectedIndex())
                QTest::mouseClick(home->tabColumn()->rows().value(int(i)), Qt::LeftButton);
            return true;
        }
        *error = u"no home tab "_s + m_shot.target;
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

void ZlvScreenShotDriver::maximize() {
    ZlvWindowManager &manager = ZlvWindowManager::instance();
    bool heard = false;
    QObject watch;
    manager.addListener(
        &watch, [&heard](ZlvWindowEvent event) { heard = heard || event == ZlvWindowEvent::maximize; });
    manager.maximize();
    QTest::qWait(300);
    if (heard)
        return;
    // A display without a window manager keeps the window as it was: stand in for the manager.
    if (QScreen *screen = m_window->screen())
        m_window->setGeometry(screen->availableGeometry());
    Q_EMIT manager.windowEvent(ZlvWindowEvent::maximize);
}

void ZlvScreenShotDriver::scrollToEnd() {
    QAbstractScrollArea *list = m_window ? mainList(m_window) : nullptr;
    if (!list) {
        m_lastEnd = 0;
        return;
    }
    QScrollBar *bar = list->verticalScrollBar();
    m_lastEnd = bar->maximum();
    bar->setValue(bar->maximum());
}

void ZlvScreenShotDriver::poll() {
    if (!m_frame || !m_window) {
        finish(1, u"the program's window went away"_s);
        return;
    }
    if (++m_waited > kGiveUpPolls) {
        finish(1, u"gave up waiting"_s);
        return;
    }
    m_quiet = busy() ? 0 : m_quiet + 1;
    switch (m_step) {
    case Step::tabs: {
        ZLVHomePage *home = homeOf(m_frame);
        if (!home || home->topBarViewModel()->items().empty() ||
            home->tabColumn()->rows().size() != int(home->topBarViewModel()->items().size()))
            return;
        m_step = Step::act;
        [[fallthrough]];
    }
    case Step::act: {
        QString error;
        if (!act(&error)) {
            finish(1, error);
            return;
        }
        m_step = Step::settle;
        m_waited = 0;
        m_quiet = 0;
        return;
    }
    case Step::settle:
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
        if (list && list->verticalScrollBar()->maximum() != m_lastEnd) {
            m_step = Step::scroll;
            return;
        }
        m_step = Step::save;
        m_quiet = 0;
        return;
    }
    case Step::save: {
        if (m_quiet < kFadePolls)
            return;
        QDir().mkpath(m_folder);
        const QString path = QDir(m_folder).filePath(m_shot.name + u".png"_s);
        if (!m_window->grab().save(path)) {
            finish(1, u"could not write "_s + path);
            return;
        }
        finish(0, path);
        return;
    }
    }
}

void ZlvScreenShotDriver::finish(int code, const QString &message) {
    m_timer->stop();
    std::fprintf(code == 0 ? stdout : stderr, "%s: %s\n", qUtf8Printable(m_shot.name),
                 qUtf8Printable(message));
    std::fflush(code == 0 ? stdout : stderr);
    if (m_finished)
        m_finished(code);
}
