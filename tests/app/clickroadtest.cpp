// The user's road through the real program: started as the runner starts it, offscreen, against the
// sample service, every page is reached only by mouse clicks on what the window shows, wheel turns
// over its lists and key presses. A video card shows a decoded frame of its clip (or the VIP
// overlay); every other page shows its first answer; the back arrow and Esc lead back to the home
// screen with its tabs and top bar. Sideways lists are moved as with a plain mouse, by its one
// (upright) wheel. On a test display (ZLV_TEST_DISPLAY) a family's first pages are walked in the
// window the runner gives there.
#include "account/mine/ui/zlvpopsigninsuccesshint.h"
#include "account/mine/viewmodel/zlvscancodeloginviewmodel.h"
#include "app/myapp.h"
#include "app/pages/home/ui/zlvhomepage.h"
#include "app/pages/home/ui/zlvhomerigthtopbar.h"
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "app/utils/zlvprogramstartup.h"
#include "platform/channels/zlvinprocessmessenger.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/media/zlvvlcplayer.h"
#include "platform/media/zlvvlcsurface.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvoverlay.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvscrollbar.h"
#include "routes/zlvappmessenger.h"
#include "sections/core/uisection/zlvbasesectionpage.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectionview.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvownprocess.h"
#include "tests/support/zlvpointer.h"
#include "tests/support/zlvprogramstatereset.h"
#include "tests/support/zlvrunnerwindow.h"
#include "tests/support/zlvshortclip.h"
#include "tests/support/zlvtestdisplay.h"
#include "tests/support/zlvtestwait.h"
#include "tools/screenshots/lib/zlvscreenshotdriver.h"
#include "video/pages/desktop/playcontrol.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidget.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidgetstate.h"
#include "video/pages/desktop/zelvovideovippayhintwidget.h"
#include "video/pages/model/videoinfo.h"
#include "video/pages/videodetailnotifier.h"
#include "video/pages/videodetailpage.h"
#include "video/pages/videodetailrightframe.h"
#include "video/pages/videodetailstate.h"
#include "video/pages/videodetailvm.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Generous for a loaded machine under the sanitizers.
constexpr int kPageMs = 20000;
constexpr int kPlayMs = 20000;
// How long a click that opens nothing is given before the next one.
constexpr int kNoJumpMs = 1500;

// One thing a user does.
struct Step {
    enum Kind {
        tab,    // the home tab row of that title
        text,   // the widget showing exactly that text on the top page (scrolled into view by the wheel)
        named,  // the visible widget of that object name on the top page (for pictures without text)
        card,   // the first card's picture below the heading of that text on the top page
        see,    // no action: the user waits until the top page shows that text
        type,   // keys typed into the focused field
        enter,  // the Enter key on the focused field
        escape, // the Esc key
    };
    Kind kind;
    QString value;
};

// A road: what the user does from the home screen, which page is on top then and a text of its
// first answer it shows; for the video page, the video whose picture it shows.
struct Road {
    const char *name;
    std::vector<Step> steps;
    const char *page;
    QString shows;
    QString plays = {};
};

Step tabRow(const QString &title) {
    return {Step::tab, title};
}
Step text(const QString &shown) {
    return {Step::text, shown};
}
Step named(const QString &name) {
    return {Step::named, name};
}
Step card(const QString &heading) {
    return {Step::card, heading};
}
Step see(const QString &shown) {
    return {Step::see, shown};
}
Step type(const QString &keys) {
    return {Step::type, keys};
}
const Step enter{Step::enter, {}};

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The first shown widget of `scope` that shows `shown`.
QWidget *findText(QWidget *scope, const QString &shown) {
    if (!scope)
        return nullptr;
    for (QWidget *widget : scope->findChildren<QWidget *>()) {
        if (widget->isVisible() && ZlvScreenShotDriver::shownText(widget).trimmed() == shown)
            return widget;
    }
    return nullptr;
}

QWidget *findNamed(QWidget *scope, const QString &name) {
    if (!scope)
        return nullptr;
    for (QWidget *widget : scope->findChildren<QWidget *>(name)) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

// One notch of the wheel over `viewport`: down for a negative `notches`. A sideways list gets the
// turn of a plain mouse's upright wheel with the pointer over it, and moves left for a negative one.
void turnWheel(QWidget *viewport, int notches, bool horizontal) {
    if (horizontal) {
        zlv::test::turnWheel(viewport, QPoint(0, 120 * notches));
    } else {
        const QPointF at = QRectF(viewport->rect()).center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
    settle();
}

// Turns the wheel over every list around `widget`, innermost first, until its centre is inside.
void bringIntoView(QWidget *widget) {
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(parent);
        if (!area || !area->viewport()->isAncestorOf(widget))
            continue;
        QWidget *viewport = area->viewport();
        for (const bool horizontal : {false, true}) {
            QScrollBar *bar = horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
            for (int guard = 0; guard < 300; ++guard) {
                const QPoint centre = widget->mapTo(viewport, widget->rect().center());
                const int at = horizontal ? centre.x() : centre.y();
                const int extent = horizontal ? viewport->width() : viewport->height();
                const int margin = qMin(extent / 4, horizontal ? widget->width() / 2 : widget->height() / 2);
                if (at >= margin && at < extent - margin)
                    break;
                const int before = bar->value();
                turnWheel(viewport, at < margin ? 1 : -1, horizontal);
                if (bar->value() == before)
                    break;
            }
        }
    }
}

// Waits until `widget` stays at one place in its window for a moment: a page sliding or fading in
// takes clicks only where it ends.
void waitUntilStill(QWidget *widget) {
    const QPointer<QWidget> watched(widget);
    QPoint last(-100000, -100000);
    QElapsedTimer still;
    (void)QTest::qWaitFor(
        [&] {
            if (!watched)
                return true;
            const QPoint at = watched->mapTo(watched->window(), QPoint(0, 0));
            if (at != last || !still.isValid()) {
                last = at;
                still.start();
            }
            return still.elapsed() >= 150;
        },
        kPageMs);
}

// A left click where `widget` shows, on whatever the window has on top there, as a pointer would:
// moved there first, then pressed and released. False when the widget went away before (its page
// was built again) or is no longer under the pointer.
bool clickOn(QWidget *widget) {
    const QPointer<QWidget> watched(widget);
    bringIntoView(widget);
    waitUntilStill(widget);
    if (!watched)
        return false;
    QWidget *window = widget->window();
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    QWidget *target = window->childAt(centre);
    QTest::mouseMove(target ? target : window, (target ? target : window)->mapFrom(window, centre));
    settle();
    if (!watched)
        return false;
    // A page still filling in (sections arriving, pictures sizing their cards) may have moved the
    // widget from under the pointer: a user would look again before clicking, and so does the road.
    if (widget->mapTo(window, widget->rect().center()) != centre)
        return false;
    target = window->childAt(centre);
    if (target && target != widget && !widget->isAncestorOf(target) && !target->isAncestorOf(widget))
        return false;
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, centre));
    settle();
    return true;
}

QString className(const QWidget *widget) {
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : u"(none)"_s;
}

// The picture the player shows, if any: a decoded frame in place of its placeholder, or the VIP
// overlay.
enum class Picture { none, frame, vipOverlay };

Picture pictureOf(const VideoDetailPage *page) {
    for (auto *player : page->findChildren<ZelvoTVControllerWindowsAndLinuxWidget *>()) {
        if (!player->isVisible())
            continue;
        ZelvoTVControllerWindowsAndLinuxWidgetState *state = player->state();
        if (state->vipOverlay() && state->vipOverlay()->isVisible())
            return Picture::vipOverlay;
        const auto *surface = state->videoLayer()->findChild<ZlvVlcSurface *>();
        if (surface && surface->isVisible() && surface->paintedFrames() > 0 &&
            !state->placeholder()->isVisible())
            return Picture::frame;
    }
    return Picture::none;
}

QString videoIdOf(VideoDetailPage *page) {
    const auto &info = page->state()->viewModel().notifier().videoInfo().value();
    return info && info->id ? *info->id : QString();
}

// The cards of `scope`: its shown pictures of card size, top to bottom, left to right.
std::vector<QPointer<QWidget>> cardsOf(QWidget *scope) {
    std::vector<QWidget *> cards;
    for (ZlvNetworkImage *picture : scope->findChildren<ZlvNetworkImage *>()) {
        if (picture->isVisible() && picture->width() >= 60 && picture->height() >= 60)
            cards.push_back(picture);
    }
    std::stable_sort(cards.begin(), cards.end(), [scope](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(scope, QPoint(0, 0));
        const QPoint pb = b->mapTo(scope, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return {cards.begin(), cards.end()};
}

// The cards of `page` below the text `heading`.
std::vector<QPointer<QWidget>> cardsBelow(QWidget *page, const QString &heading) {
    std::vector<QPointer<QWidget>> below;
    QWidget *title = findText(page, heading);
    if (!title)
        return below;
    const int top = title->mapTo(page, QPoint(0, 0)).y();
    for (const QPointer<QWidget> &card : cardsOf(page)) {
        if (card->mapTo(page, QPoint(0, 0)).y() > top)
            below.push_back(card);
    }
    return below;
}

class ClickRoadTest : public ZlvShellTest {
protected:
    void SetUp() override {
        ZlvShellTest::SetUp();
        ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
        zlv::test::resetProgramState();
        // The QR page does not log in by itself while the road passes it: its codes wait for a
        // phone that never confirms.
        service().state()["scanScript"] =
            ZlvJson::array({ZlvJson{{"code", "ZLVSCAN-ROAD"}, {"waitPolls", 1000000}, {"then", "login"}}});
    }
    void TearDown() override {
        m_window.reset();
        zlv::test::resetProgramState();
        ZLVAppMessenger::setMessenger(nullptr);
        ZlvShellTest::TearDown();
    }

    // The program's start-up in a shown 1280 x 800 window (or `window`), up to the home screen's tabs.
    void startProgram(std::shared_ptr<QWidget> window = nullptr) {
        launchProgram(std::move(window));
        ASSERT_FALSE(HasFatalFailure());
        ZLV_WAIT_FOR(atHome(), kPageMs);
    }
    // The start-up up to the frame, whatever the home screen then shows.
    void launchProgram(std::shared_ptr<QWidget> window = nullptr) {
        const bool own = !window;
        m_window = own ? std::make_shared<QWidget>() : std::move(window);
        if (own)
            m_window->resize(1280, 800);
        m_window->show();
        ZLVProgramStartup::start(&m_messenger, m_window.get(), [this](MyApp *shown) { m_frame = shown; });
        ZLV_WAIT_FOR(m_frame != nullptr, kPageMs);
    }

    [[nodiscard]] ZlvNavigator *root() const { return m_frame->rootNavigator(); }
    [[nodiscard]] ZLVHomePage *home() const { return m_frame->findChild<ZLVHomePage *>(); }

    // The home screen as it starts: only its route in the window, its pane at its first route,
    // the tab column and, for tabs that have it, the top bar shown.
    [[nodiscard]] bool atHome() const {
        ZLVHomePage *page = home();
        if (!page || root()->depth() != 1 || page->paneNavigator()->depth() != 1 || !settled())
            return false;
        const HomeTopBarViewModel *bar = page->topBarViewModel();
        if (bar->items().empty() || page->tabColumn()->rows().size() != int(bar->items().size()) ||
            !page->tabColumn()->isVisible())
            return false;
        return !bar->topBarVisible() || (page->topBar() && page->topBar()->isVisible());
    }

    // What the user looks at: the sign-in success popup over the whole window, else the window's
    // top route, the pane's, or the home tab's page; inside a dialog with a navigator of its own,
    // that navigator's top page.
    [[nodiscard]] QWidget *topPage() const {
        if (ZLVPopSigninSuccessHint *popup = signinPopup())
            return popup;
        ZlvRoute *route = root()->currentRoute();
        QWidget *page = route ? route->page() : nullptr;
        if (auto *homePage = qobject_cast<ZLVHomePage *>(page)) {
            ZlvNavigator *pane = homePage->paneNavigator();
            if (pane->depth() > 1)
                return pane->currentRoute()->page();
            return homePage->tabPages() ? homePage->tabPages()->currentWidget() : nullptr;
        }
        if (route && route->isDialog() && page) {
            if (auto *inner = page->findChild<ZlvNavigator *>(); inner && inner->currentRoute())
                return inner->currentRoute()->page();
        }
        return page;
    }

    [[nodiscard]] ZLVPopSigninSuccessHint *signinPopup() const {
        for (ZLVPopSigninSuccessHint *popup : m_window->findChildren<ZLVPopSigninSuccessHint *>()) {
            if (popup->isVisible())
                return popup;
        }
        return nullptr;
    }

    [[nodiscard]] QString whyNotHome() const {
        ZLVHomePage *page = home();
        QString why = u" root %1 pane %2 settled %3 bar %4 topBar %5 column %6"_s.arg(root()->depth())
                          .arg(page->paneNavigator()->depth())
                          .arg(settled())
                          .arg(page->topBarViewModel()->topBarVisible())
                          .arg(page->topBar() ? page->topBar()->isVisible() : -1)
                          .arg(page->tabColumn()->isVisible());
        for (const ZlvRoute *route : m_window->findChildren<ZlvRoute *>())
            why += u" ["_s + route->name() + u" "_s + QString::number(route->isActive()) + u"]"_s;
        return why;
    }

    // No route is on its way out any more (a leaving dialog still covers the window).
    [[nodiscard]] bool settled() const {
        const QList<ZlvRoute *> routes = m_window->findChildren<ZlvRoute *>();
        return std::all_of(routes.begin(), routes.end(),
                           [](const ZlvRoute *route) { return route->isActive(); });
    }

    [[nodiscard]] bool loading() const {
        for (const ZlvOverlay *overlay : m_window->findChildren<ZlvOverlay *>()) {
            if (overlay->isLoadingShown())
                return true;
        }
        return false;
    }

    void clickTab(const QString &title) {
        ZLVHomePage *page = home();
        ASSERT_NE(page, nullptr);
        for (ZLVHomeTabRow *row : page->tabColumn()->rows()) {
            if (row->item().title != title)
                continue;
            clickOn(row);
            ZLV_WAIT_FOR(page->tabPages() && page->tabPages()->currentWidget() &&
                             page->topBarViewModel()
                                     ->items()[std::size_t(page->topBarViewModel()->selectedIndex())]
                                     .title == title,
                         kPageMs);
            return;
        }
        FAIL() << "no home tab " << title.toStdString();
    }

    void run(const Step &step) {
        SCOPED_TRACE(step.value.toStdString());
        switch (step.kind) {
        case Step::tab:
            clickTab(step.value);
            return;
        case Step::text:
        case Step::named:
        case Step::card: {
            // Found again when its page is built anew under the pointer (the mine tab builds its
            // content again for each answer that comes in after it shows).
            for (int attempt = 0; attempt < 5; ++attempt) {
                QWidget *target = nullptr;
                const bool found = QTest::qWaitFor(
                    [&] {
                        target = find(step);
                        return target != nullptr;
                    },
                    kPageMs);
                ASSERT_TRUE(found) << "not shown on " << className(topPage()).toStdString();
                if (clickOn(target))
                    return;
            }
            FAIL() << "never stayed to be clicked";
        }
        case Step::see:
            ZLV_WAIT_FOR(findText(topPage(), step.value) != nullptr, kPageMs)
                << " (on " << className(topPage()).toStdString() << ")";
            return;
        case Step::type:
        case Step::enter: {
            QWidget *field = m_window->focusWidget();
            ASSERT_TRUE(qobject_cast<QLineEdit *>(field)) << "no field has the focus";
            if (step.kind == Step::type)
                QTest::keyClicks(field, step.value);
            else
                QTest::keyClick(field, Qt::Key_Return);
            settle();
            return;
        }
        case Step::escape:
            pressEscape();
            return;
        }
    }

    [[nodiscard]] QWidget *find(const Step &step) const {
        if (step.kind == Step::text)
            return findText(topPage(), step.value);
        if (step.kind == Step::named)
            return findNamed(topPage(), step.value);
        const std::vector<QPointer<QWidget>> below = cardsBelow(topPage(), step.value);
        return below.empty() ? nullptr : below.front().data();
    }

    void pressEscape() {
        QWidget *target = m_window->focusWidget();
        if (!target || target->window() != m_window.get())
            target = m_window.get();
        QTest::keyClick(target, Qt::Key_Escape);
        settle();
    }

    // Follows the road's steps and checks the page it ends on.
    void walk(const Road &road) {
        SCOPED_TRACE(road.name);
        for (const Step &step : road.steps) {
            run(step);
            ASSERT_FALSE(HasFatalFailure());
        }
        ZLV_WAIT_FOR(className(topPage()) == QLatin1StringView(road.page) && settled(), kPageMs)
            << " (on " << className(topPage()).toStdString() << ")";
        if (!road.shows.isEmpty()) {
            ZLV_WAIT_FOR(findText(topPage(), road.shows) != nullptr && !loading(), kPageMs);
        }
        if (!road.plays.isEmpty()) {
            EXPECT_EQ(expectPlays(road.name).toStdString(), road.plays.toStdString());
        }
    }

    // Routes on every navigator of the window: the window's, the pane's and a dialog's own.
    [[nodiscard]] int depth() const {
        int sum = 0;
        for (const ZlvNavigator *navigator : m_window->findChildren<ZlvNavigator *>())
            sum += navigator->depth();
        return sum;
    }

    // Back to the home screen: Esc or the back arrows a page shows, as many times as it takes.
    void backHome(bool byArrow) {
        for (int guard = 0; guard < 8; ++guard) {
            ZLV_WAIT_FOR(settled(), kPageMs);
            if (atHome())
                break;
            const int before = depth();
            QAbstractButton *arrow = byArrow ? backArrow() : nullptr;
            if (arrow)
                clickOn(arrow);
            else
                pressEscape();
            ASSERT_TRUE(QTest::qWaitFor([&] { return depth() < before; }, kPageMs))
                << "no way back from " << className(topPage()).toStdString() << whyNotHome().toStdString();
        }
        ZLV_WAIT_FOR(atHome(), kPageMs);
    }

    // The back arrow the top page shows: the player's, the detail page's or one of the page's own.
    [[nodiscard]] QAbstractButton *backArrow() const {
        QWidget *page = topPage();
        if (auto *detail = qobject_cast<VideoDetailPage *>(page)) {
            for (auto *player : detail->findChildren<ZelvoTVControllerWindowsAndLinuxWidget *>()) {
                if (player->isVisible() && player->state()->backButton() &&
                    player->state()->backButton()->isVisible())
                    return player->state()->backButton();
            }
            QToolButton *own = detail->state()->backButton();
            return own && own->isVisible() ? own : nullptr;
        }
        if (ZLVHomePage *homePage = home(); homePage && homePage->paneNavigator()->depth() > 1)
            if (ZLVHomeRigthTopbar *bar = homePage->topBar(); bar && bar->backButton()->isVisible())
                return bar->backButton();
        return nullptr;
    }

    // Waits for the video page a click opened and for its picture; the id of its video.
    QString expectPlays(const std::string &where) {
        SCOPED_TRACE(where);
        auto *page = qobject_cast<VideoDetailPage *>(root()->currentRoute()->page());
        EXPECT_NE(page, nullptr);
        if (!page)
            return {};
        EXPECT_TRUE(QTest::qWaitFor([&] { return pictureOf(page) != Picture::none; }, kPlayMs))
            << "no frame and no VIP overlay for " << videoIdOf(page).toStdString();
        return videoIdOf(page);
    }

    // Clicks the cards of `scope` in turn until one opens the video page (a page or dialog that
    // another card opens is left again by Esc); false when none of the first few does.
    bool openVideoFrom(QWidget *scope, const std::string &where) {
        return openVideoFrom(cardsOf(scope), where);
    }
    bool openVideoFrom(const std::vector<QPointer<QWidget>> &cards, const std::string &where) {
        for (std::size_t i = 0; i < cards.size() && i < 4; ++i) {
            if (!cards[i] || !cards[i]->isVisible())
                continue;
            clickOn(cards[i]);
            const bool moved = QTest::qWaitFor(
                [&] { return root()->depth() > 1 || home()->paneNavigator()->depth() > 1; }, kNoJumpMs);
            if (!moved)
                continue;
            if (qobject_cast<VideoDetailPage *>(root()->currentRoute()->page())) {
                expectPlays(where);
                return true;
            }
            backHome(false);
            if (::testing::Test::HasFatalFailure())
                return false;
        }
        return false;
    }

    [[nodiscard]] VideoDetailPage *detailPage() const {
        return qobject_cast<VideoDetailPage *>(root()->currentRoute()->page());
    }

    // The player's full-screen button on `page`.
    [[nodiscard]] static QToolButton *fullscreenButton(VideoDetailPage *page) {
        for (auto *player : page->findChildren<ZelvoTVControllerWindowsAndLinuxWidget *>()) {
            if (player->isVisible() && player->state()->playControl())
                return player->state()->playControl()->fullscreenButton();
        }
        return nullptr;
    }

    // Turns the upright wheel over the episode strip of a long programme until its last episode
    // shows, clicks that episode and waits until it plays.
    void playTheLastEpisodeByTheWheel(VideoDetailPage *detail) {
        // The strip is made again when the page learns more of the programme.
        const auto findStrip = [detail]() -> ZlvHorizontalStrip * {
            QWidget *box = findNamed(detail, u"episodeStrip"_s);
            ZlvHorizontalStrip *strip = box ? box->findChild<ZlvHorizontalStrip *>() : nullptr;
            return strip && strip->isVisible() && strip->count() > 0 ? strip : nullptr;
        };
        ZLV_WAIT_FOR(findStrip(), kPageMs);
        // The strip takes its place at the playing episode once laid out.
        settle();
        const auto works = detail->state()->viewModel().notifier().selectedWorks().value();
        ASSERT_TRUE(works && works->size() > 20) << "not a long programme";
        ASSERT_TRUE(works->back() && works->back()->id);
        const QString lastId = *works->back()->id;
        const auto lastCell = [&findStrip]() -> QWidget * {
            ZlvHorizontalStrip *strip = findStrip();
            QWidget *cell = strip ? strip->itemAt(strip->count() - 1) : nullptr;
            const bool shown = cell && strip->viewport()->rect().contains(
                                           QRect(cell->mapTo(strip->viewport(), QPoint()), cell->size()));
            return shown ? cell : nullptr;
        };
        ASSERT_NE(findStrip(), nullptr);
        ASSERT_EQ(lastCell(), nullptr) << "the strip shows every episode at once";
        // A strip made again meanwhile starts over at the playing episode; one that stays put for
        // a few turns running has stopped.
        for (int guard = 0, still = 0; guard < 200 && still < 3 && !lastCell(); ++guard) {
            ZlvHorizontalStrip *strip = findStrip();
            ASSERT_NE(strip, nullptr);
            const int before = strip->horizontalScrollBar()->value();
            turnWheel(strip->viewport(), -1, true);
            strip = findStrip();
            still = strip && strip->horizontalScrollBar()->value() == before ? still + 1 : 0;
        }
        QWidget *last = lastCell();
        const ZlvHorizontalStrip *strip = findStrip();
        ASSERT_NE(last, nullptr) << "the wheel did not bring the last episode into view: the strip at "
                                 << (strip ? strip->horizontalScrollBar()->value() : -1) << " of "
                                 << (strip ? strip->horizontalScrollBar()->maximum() : -1);
        clickOn(last);
        ZLV_WAIT_FOR(videoIdOf(detail) == lastId, kPageMs);
        expectPlays("the last episode");
    }

    ZlvInProcessMessenger m_messenger;
    std::shared_ptr<QWidget> m_window;
    MyApp *m_frame = nullptr;
};

// Every third tab of the tab column, from the first, the second or the third: three runs, none of
// them long on a loaded machine.
class ClickRoadTabsTest : public ClickRoadTest, public ::testing::WithParamInterface<int> {};

// On every home tab of sections, the first card of each kind of section that opens a video shows
// its clip playing (or the VIP overlay); the way back alternates between the back arrow and Esc.
TEST_P(ClickRoadTabsTest, TheFirstVideoCardOfEverySectionKindPlays) {
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<HomeBarItem> &items = home()->topBarViewModel()->items();
    std::vector<QString> titles;
    for (std::size_t i = std::size_t(GetParam()); i < items.size(); i += 3)
        titles.push_back(items[i].title);
    ASSERT_FALSE(titles.empty());
    int opened = 0;
    for (const QString &title : titles) {
        SCOPED_TRACE(title.toStdString());
        clickTab(title);
        ASSERT_FALSE(HasFatalFailure());
        QWidget *page = home()->tabPages()->currentWidget();
        std::vector<QPointer<ZLVSectionView>> views;
        if (auto *tabPage = qobject_cast<ZLVHomeScreenTemplate *>(page)) {
            ZLV_WAIT_FOR(tabPage->isComplete(), kPageMs);
            for (ZLVSectionView *view : tabPage->sectionViews())
                views.emplace_back(view);
        } else if (auto *sections = qobject_cast<ZLVBaseSectionPage *>(page)) {
            ZLV_WAIT_FOR(sections->entryCount() > 0, kPageMs);
            for (ZLVSectionView *view : sections->sections())
                views.emplace_back(view);
        } else {
            continue; // mall, art and mine have pages of their own
        }
        int openedHere = 0;
        QStringList kinds;
        for (const QPointer<ZLVSectionView> &view : views) {
            if (!view || !view->isVisible() || kinds.contains(view->kindTag()))
                continue;
            const std::string where = title.toStdString() + "/" + view->kindTag().toStdString();
            if (!openVideoFrom(view, where))
                continue;
            ASSERT_FALSE(HasFatalFailure());
            kinds << view->kindTag();
            ++openedHere;
            backHome(opened++ % 2 == 0);
            ASSERT_FALSE(HasFatalFailure()) << where;
        }
        EXPECT_GT(openedHere, 0) << "no video card opens on " << title.toStdString();
    }
}

std::string tabRunName(const ::testing::TestParamInfo<int> &info) {
    switch (info.param) {
    case 0:
        return "FromTheFirstTab";
    case 1:
        return "FromTheSecondTab";
    default:
        return "FromTheThirdTab";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryThirdTab, ClickRoadTabsTest, ::testing::Values(0, 1, 2), tabRunName);

// The video pages a user reaches past the home tabs: a label-filter card, a search result and a
// search recommendation, and on the detail page an episode and a right-hand list entry (each loads
// another video into the same page).
TEST_F(ClickRoadTest, CardsOfTheFilterSearchAndDetailPagesPlay) {
    startProgram();
    ASSERT_FALSE(HasFatalFailure());

    walk({"label filter", {tabRow(u"推荐"_s), text(u"查看更多 >"_s)}, "ZLVFilterPage", u"小猪佩奇"_s});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(openVideoFrom(topPage(), "filter card"));
    ASSERT_FALSE(HasFatalFailure());
    backHome(true);
    ASSERT_FALSE(HasFatalFailure());

    // The search box of the top bar: typed text and Enter.
    clickOn(home()->topBar()->searchBox());
    walk({"search", {type(u"Zelvo"_s), enter}, "ZLVSearchPage", u"猜你喜欢"_s});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(openVideoFrom(topPage(), "search result"));
    ASSERT_FALSE(HasFatalFailure());
    const QString resultId = videoIdOf(qobject_cast<VideoDetailPage *>(root()->currentRoute()->page()));
    ASSERT_FALSE(HasFatalFailure());
    // An episode of the strip under the player other than the one playing.
    auto *detail = qobject_cast<VideoDetailPage *>(root()->currentRoute()->page());
    QWidget *episode = nullptr;
    ZLV_WAIT_FOR((episode = [&]() -> QWidget * {
                     for (QWidget *cell : detail->findChildren<QWidget *>(u"episodeCell"_s)) {
                         if (cell->isVisible() && !cell->property("playing").toBool())
                             return cell;
                     }
                     return nullptr;
                 }()) != nullptr,
                 kPageMs);
    clickOn(episode);
    ZLV_WAIT_FOR(videoIdOf(detail) != resultId && !videoIdOf(detail).isEmpty(), kPageMs);
    expectPlays("episode");
    ASSERT_FALSE(HasFatalFailure());
    // The wheel of a plain mouse over the strip of this 35-episode programme reaches its last one.
    playTheLastEpisodeByTheWheel(detail);
    ASSERT_FALSE(HasFatalFailure());
    const QString episodeId = videoIdOf(detail);

    // An entry of the right-hand list other than the one playing.
    QWidget *entry = nullptr;
    for (QWidget *row : detail->state()->rightFrame()->findChildren<QWidget *>()) {
        const bool listed =
            row->objectName() == u"recommendVideoItem"_s || row->objectName() == u"recommendItem"_s;
        if (listed && row->isVisible() && !row->property("playing").toBool()) {
            entry = row;
            break;
        }
    }
    ASSERT_NE(entry, nullptr) << "no right-hand list entry";
    clickOn(entry);
    ZLV_WAIT_FOR(videoIdOf(detail) != episodeId && !videoIdOf(detail).isEmpty(), kPageMs);
    expectPlays("right-hand list");
    ASSERT_FALSE(HasFatalFailure());
    pressEscape();
    ZLV_WAIT_FOR(className(topPage()) == u"ZLVSearchPage"_s && settled(), kPageMs);
    // The recommendations under the results, at the end of the page.
    const std::vector<QPointer<QWidget>> below = cardsBelow(topPage(), u"猜你喜欢"_s);
    ASSERT_FALSE(below.empty()) << "no recommendation cards";
    clickOn(below.front());
    ZLV_WAIT_FOR(qobject_cast<VideoDetailPage *>(root()->currentRoute()->page()), kPageMs);
    expectPlays("search recommendation");
    ASSERT_FALSE(HasFatalFailure());

    backHome(false);
}

// Run by the test below, in a process of its own: it plays HLS.
TEST_F(ClickRoadTest, DISABLED_AnEncryptedHlsCardPlays) {
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    walk({"encrypted HLS card",
          {tabRow(u"动画"_s), text(u"熊出没 探险日记"_s)},
          "VideoDetailPage",
          {},
          u"1682473291000013"_s});
    ASSERT_FALSE(HasFatalFailure());
    // What shows is the stream's: the player opened the AES-128 media playlist.
    auto *page = qobject_cast<VideoDetailPage *>(root()->currentRoute()->page());
    ASSERT_NE(page, nullptr);
    QStringList opened;
    for (auto *player : page->findChildren<ZelvoTVControllerWindowsAndLinuxWidget *>())
        opened += player->state()->player()->addresses();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QUrl(opened.first()).path().toStdString(), "/media/hls/aes/hd/index.m3u8");
    EXPECT_FALSE(service().requests(u"/media/hls/aes/sample.key"_s).isEmpty());
    backHome(true);
}

// Every page but the video page from its entry point, signed out.
std::vector<Road> signedOutRoads() {
    return {
        {"label filter", {tabRow(u"推荐"_s), text(u"查看更多 >"_s)}, "ZLVFilterPage", u"小猪佩奇"_s},
        {"mall", {tabRow(u"商城"_s)}, "ZLVMallHomePage", u"磁力积木120片"_s},
        {"mall tab 益智玩具", {tabRow(u"商城"_s), text(u"益智玩具"_s)}, "ZLVMallHomePage", u"积木拼插"_s},
        {"mall tab 绘本图书", {tabRow(u"商城"_s), text(u"绘本图书"_s)}, "ZLVMallHomePage", u"0-3岁绘本"_s},
        {"mall tab 文具学习", {tabRow(u"商城"_s), text(u"文具学习"_s)}, "ZLVMallHomePage", u"书写工具"_s},
        {"mall tab 童装童鞋", {tabRow(u"商城"_s), text(u"童装童鞋"_s)}, "ZLVMallHomePage", u"羽绒服"_s},
        {"mall tab 健康零食", {tabRow(u"商城"_s), text(u"健康零食"_s)}, "ZLVMallHomePage", u"饼干糕点"_s},
        {"art", {tabRow(u"艺培"_s)}, "ZLVArtTrainingPage", u"免费试听周"_s},
        {"art search",
         {tabRow(u"艺培"_s), named(u"artSearchBox"_s)},
         "ZLVArtTrainingSearchPage",
         u"浏阳河艺术培训"_s},
        {"art organisation",
         {tabRow(u"艺培"_s), text(u"小画家美术学堂"_s)},
         "ZLVArtTrainingDetailPage",
         u"长沙市芙蓉区五一路10号2楼"_s},
        {"art introduction",
         {tabRow(u"艺培"_s), text(u"小画家美术学堂"_s), named(u"artDetailIntroduceTap"_s)},
         "ZLVArtTrainingIntroducePage",
         u"长沙市芙蓉区五一路10号2楼"_s},
        {"mine signed out", {tabRow(u"我的"_s)}, "ZLVMineScreenPadPage", u"请先登录"_s},
        {"QR login", {tabRow(u"我的"_s), text(u"请先登录"_s)}, "ZLVScanCodeLogin", u"其它方式登录"_s},
        {"SMS login",
         {tabRow(u"我的"_s), text(u"请先登录"_s), text(u"其它方式登录"_s)},
         "ZLVPhoneNumberLogin",
         u"获取验证码"_s},
        {"password login",
         {tabRow(u"我的"_s), text(u"请先登录"_s), text(u"其它方式登录"_s), text(u"账号密码登录>"_s)},
         "ZLVPWDLogin",
         u"ZelvoTV账号密码登录"_s},
    };
}

// The pages behind the mine tab, signed in.
std::vector<Road> userRoads() {
    return {
        // The first visit signs today in: the success popup lies over the window until closed.
        {"coins task centre",
         {tabRow(u"我的"_s), text(u"Zelvo币"_s), text(u"确   定"_s)},
         "ZLVZelvoCoinsTaskCenterPage",
         u"观看一集动画"_s},
        {"coin records",
         {tabRow(u"我的"_s), text(u"Zelvo币"_s), named(u"coinsDetailButton"_s)},
         "ZLVCoinsDetailPage",
         u"兑换贴纸"_s},
        {"medal wall", {tabRow(u"我的"_s), text(u"徽章系统"_s)}, "ZLVMedalPage", u"阅读之星"_s},
        // The wearing page opens with the medals the wall has read.
        {"medal wearing",
         {tabRow(u"我的"_s), text(u"徽章系统"_s), see(u"阅读之星"_s), named(u"medalWearButton"_s)},
         "ZLVMedalWearPage",
         u"阅读之星"_s},
        {"download guide", {tabRow(u"我的"_s), named(u"mineQrButton"_s)}, "ZLVDownloadGuide", {}},
        {"watch history", {tabRow(u"我的"_s), card(u"观看历史"_s)}, "VideoDetailPage", {}, u"v001"_s},
    };
}

// The roads of that name.
std::vector<Road> roadsNamed(const std::vector<Road> &roads, const QStringList &names) {
    std::vector<Road> chosen;
    for (const Road &road : roads) {
        if (names.contains(QString::fromUtf8(road.name)))
            chosen.push_back(road);
    }
    EXPECT_EQ(chosen.size(), std::size_t(names.size()));
    return chosen;
}

// Every other page from its entry point shows its first answer, and Esc or the back arrow leads
// home again.
TEST_F(ClickRoadTest, EveryPageOpensFromItsEntryPointSignedOut) {
    const std::vector<Road> roads = signedOutRoads();
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    for (std::size_t i = 0; i < roads.size(); ++i) {
        walk(roads[i]);
        ASSERT_FALSE(HasFatalFailure()) << roads[i].name;
        backHome(i % 2 == 0);
        ASSERT_FALSE(HasFatalFailure()) << roads[i].name;
        // Back home, the first tab again.
        clickTab(home()->topBarViewModel()->items().front().title);
        ASSERT_FALSE(HasFatalFailure());
    }
}

// Signed in by the password page (typed into its fields), the mine tab shows the user, the pages
// behind the mine tab and the download guide open from their entry points, and the first card of
// the watch history plays its video.
TEST_F(ClickRoadTest, AfterAPasswordLoginEveryPageOfTheUserOpens) {
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    walk(
        {"password login",
         {tabRow(u"我的"_s), text(u"请先登录"_s), text(u"其它方式登录"_s), text(u"账号密码登录>"_s),
          named(u"userNameField"_s), type(u"zelvo"_s), named(u"passwordField"_s), type(u"zelvo123"_s), enter},
         "ZLVMineScreenPadPage",
         u"小柚子"_s});
    ASSERT_FALSE(HasFatalFailure());
    ZLV_WAIT_FOR(atHome(), kPageMs);

    const std::vector<Road> roads = userRoads();
    for (std::size_t i = 0; i < roads.size(); ++i) {
        walk(roads[i]);
        ASSERT_FALSE(HasFatalFailure()) << roads[i].name;
        backHome(i % 2 == 0);
        ASSERT_FALSE(HasFatalFailure()) << roads[i].name;
    }
}

// The sign-in success popup's cover is the size of the window: it darkens the tab column, the
// top bar and the pane alike (black at 30 %), at every size the window takes; the loading
// indicator and the messages show above it; a tap outside its box closes it without
// reaching what lies under it; and it goes away with its page.
TEST_F(ClickRoadTest, TheSigninPopupCoversTheWholeWindowAndGoesWithItsPage) {
    storeToken(ZlvSampleService::validToken());
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    const Road coins{
        "coins task centre", {tabRow(u"我的"_s), text(u"Zelvo币"_s)}, "ZLVPopSigninSuccessHint", {}};
    walk(coins);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(signinPopup(), nullptr);

    // Until two grabs a moment apart agree: nothing loads, fades or slides any more.
    const auto still = [this] {
        QImage last;
        (void)QTest::qWaitFor(
            [&] {
                settle();
                QImage now = m_window->grab().toImage();
                const bool same = now == last && !loading();
                last = std::move(now);
                return same;
            },
            kPageMs);
    };
    // Every 9th pixel of the window outside the box, with the cover and without it.
    const auto coverFaults = [&]() -> QString {
        still();
        // Made afresh as the page's answers come in.
        ZLVPopSigninSuccessHint *popup = signinPopup();
        QWidget *box = popup ? popup->findChild<QWidget *>(u"signinSuccessBox"_s) : nullptr;
        if (!box)
            return u"no popup"_s;
        const QImage shown = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        popup->hide();
        const QImage under = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        popup->show();
        const QRect boxAt(box->mapTo(m_window.get(), QPoint(0, 0)), box->size());
        const qreal ratio = shown.devicePixelRatio();
        const auto dimmed = [](int channel) { return channel * (255 - 77) / 255; };
        QStringList faults;
        int judged = 0;
        for (int y = 0; y < m_window->height(); y += 9) {
            for (int x = 0; x < m_window->width(); x += 9) {
                if (boxAt.adjusted(-2, -2, 2, 2).contains(x, y))
                    continue;
                ++judged;
                const QPoint at(int(x * ratio), int(y * ratio));
                const QColor was = under.pixelColor(at);
                const QColor is = shown.pixelColor(at);
                if (std::abs(is.red() - dimmed(was.red())) > 3 ||
                    std::abs(is.green() - dimmed(was.green())) > 3 ||
                    std::abs(is.blue() - dimmed(was.blue())) > 3)
                    faults << u"%1,%2: %3 over %4"_s.arg(x).arg(y).arg(is.name(), was.name());
            }
        }
        if (judged == 0)
            faults << u"nothing judged"_s;
        return faults.mid(0, 8).join(u"; "_s) +
               (faults.size() > 8 ? u" and %1 more"_s.arg(faults.size() - 8) : QString());
    };
    EXPECT_EQ(coverFaults().toStdString(), "") << "over the window as it opened";
    for (const QSize size : {QSize(1600, 1000), QSize(1024, 640)}) {
        m_window->resize(size);
        EXPECT_EQ(coverFaults().toStdString(), "") << "at " << size.width() << "x" << size.height();
    }

    // The loading indicator and a message lie above the cover and its box (all three are centred):
    // where they paint their dark ground, the window shows that ground over what lies under them.
    const auto groundFaults = [this](QWidget *widget) -> QString {
        QImage own(widget->size(), QImage::Format_ARGB32);
        own.fill(Qt::transparent);
        widget->render(&own, {}, {}, QWidget::DrawChildren);
        const QImage shown = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        widget->hide();
        const QImage under = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        widget->show();
        const QPoint origin = widget->mapTo(m_window.get(), QPoint(0, 0));
        const qreal ratio = shown.devicePixelRatio();
        int judged = 0;
        int wrong = 0;
        QString first;
        for (int y = 0; y < own.height(); y += 3) {
            for (int x = 0; x < own.width(); x += 3) {
                const QColor ground = own.pixelColor(x, y);
                // Inside its dark ground (black at 230), off its antialiased edges.
                if (std::abs(ground.alpha() - 230) > 2 || ground.lightness() > 10)
                    continue;
                ++judged;
                const QPoint at((origin + QPoint(x, y)) * ratio);
                const QColor was = under.pixelColor(at);
                const QColor is = shown.pixelColor(at);
                const auto over = [&](int channel) { return channel * (255 - ground.alpha()) / 255; };
                if (std::abs(is.red() - over(was.red())) > 4 ||
                    std::abs(is.green() - over(was.green())) > 4 ||
                    std::abs(is.blue() - over(was.blue())) > 4) {
                    if (wrong++ == 0)
                        first = u"%1,%2: %3 over %4"_s.arg(at.x()).arg(at.y()).arg(is.name(), was.name());
                }
            }
        }
        if (judged < 20)
            return u"only %1 pixels of its ground"_s.arg(judged);
        // A few pixels next to the turning arc, which moved between the two pictures.
        return wrong * 20 <= judged ? QString()
                                    : u"%1 of %2 pixels, the first %3"_s.arg(wrong).arg(judged).arg(first);
    };
    ZlvOverlay *overlay = m_frame->overlay();
    const auto shownOn = [overlay]() -> QWidget * {
        for (QWidget *child : overlay->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child != overlay->content())
                return child;
        return nullptr;
    };
    overlay->showLoading();
    settle();
    ASSERT_NE(shownOn(), nullptr);
    EXPECT_EQ(groundFaults(shownOn()).toStdString(), "") << "the loading indicator";
    overlay->hideLoading();
    overlay->showToast(ZlvToastKind::toast, u"已经签过了"_s);
    settle();
    ASSERT_NE(shownOn(), nullptr);
    EXPECT_EQ(groundFaults(shownOn()).toStdString(), "") << "the message";

    // A tap on the cover over the tab column closes the popup; the tab under it stays unpicked.
    ZLVHomeTabRow *first = home()->tabColumn()->rows().value(0);
    ASSERT_NE(first, nullptr);
    const int selected = home()->topBarViewModel()->selectedIndex();
    ASSERT_NE(selected, 0);
    const QPoint onFirst = first->mapTo(m_window.get(), first->rect().center());
    ZLVPopSigninSuccessHint *popup = signinPopup();
    ASSERT_NE(popup, nullptr);
    QWidget *target = m_window->childAt(onFirst);
    EXPECT_TRUE(target == popup || popup->isAncestorOf(target));
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_window.get(), onFirst));
    ZLV_WAIT_FOR(!signinPopup(), kPageMs);
    EXPECT_EQ(home()->topBarViewModel()->selectedIndex(), selected);
    EXPECT_EQ(className(topPage()).toStdString(), "ZLVZelvoCoinsTaskCenterPage");

    // A day that is not signed in yet: the next visit shows the popup again, and Esc takes the page
    // and its popup away.
    backHome(true);
    ASSERT_FALSE(HasFatalFailure());
    service().state()["coinsSignedIn"] = ZlvJson::array();
    walk(coins);
    ASSERT_FALSE(HasFatalFailure());
    pressEscape();
    EXPECT_EQ(signinPopup(), nullptr) << "the popup stays as its page leaves";
    ZLV_WAIT_FOR(atHome(), kPageMs);
    EXPECT_TRUE(m_window->findChildren<ZLVPopSigninSuccessHint *>().isEmpty());
}

// Every page and panel that scrolls upright, reached by clicks in a window where it has more than
// it shows, scrolls with the program's thin bar: no bar of the style, with its arrow buttons, shows
// on it.
TEST_F(ClickRoadTest, EveryPageThatScrollsUprightShowsTheProgramsThinBar) {
    storeToken(ZlvSampleService::validToken());
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    const auto barFaults = [this] {
        QStringList faults;
        int scrolling = 0;
        QWidget *page = topPage();
        for (const QAbstractScrollArea *area : page->findChildren<QAbstractScrollArea *>()) {
            if (!area->isVisible() || area->verticalScrollBar()->maximum() <= 0)
                continue;
            ++scrolling;
            const QList<ZlvScrollBar *> bars = area->findChildren<ZlvScrollBar *>(Qt::FindDirectChildrenOnly);
            if (std::none_of(bars.begin(), bars.end(), [](const ZlvScrollBar *bar) {
                    return bar->orientation() == Qt::Vertical && bar->isVisible();
                }))
                faults << u"no thin bar on "_s + className(area->parentWidget()) + u" "_s +
                              area->objectName();
        }
        for (const QScrollBar *bar : page->findChildren<QScrollBar *>()) {
            if (bar->isVisible() && bar->orientation() == Qt::Vertical &&
                !qobject_cast<const ZlvScrollBar *>(bar))
                faults << u"the style's bar on "_s + className(bar->parentWidget()->parentWidget());
        }
        if (scrolling == 0)
            faults << u"nothing scrolls on "_s + className(page);
        return faults;
    };
    // A page goes on growing after its first answer shows.
    const auto settledBarFaults = [&barFaults] {
        QStringList faults;
        (void)QTest::qWaitFor([&] { return (faults = barFaults()).isEmpty(); }, kPageMs);
        return faults.join(u"; "_s).toStdString();
    };
    std::vector<Road> roads =
        roadsNamed(signedOutRoads(), {u"art"_s, u"art organisation"_s, u"art introduction"_s,
                                      u"label filter"_s, u"mall"_s, u"mall tab 益智玩具"_s});
    roads.push_back({"mine", {tabRow(u"我的"_s)}, "ZLVMineScreenPadPage", u"小柚子"_s});
    for (const Road &road : roadsNamed(userRoads(), {u"coins task centre"_s, u"coin records"_s}))
        roads.push_back(road);
    for (std::size_t i = 0; i < roads.size(); ++i) {
        walk(roads[i]);
        ASSERT_FALSE(HasFatalFailure()) << roads[i].name;
        EXPECT_EQ(settledBarFaults(), "") << roads[i].name;
        backHome(i % 2 == 0);
        ASSERT_FALSE(HasFatalFailure()) << roads[i].name;
    }
    // The search box of the first tab's top bar: typed text and Enter.
    clickTab(home()->topBarViewModel()->items().front().title);
    ASSERT_FALSE(HasFatalFailure());
    clickOn(home()->topBar()->searchBox());
    walk({"search", {type(u"Zelvo"_s), enter}, "ZLVSearchPage", u"猜你喜欢"_s});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(settledBarFaults(), "") << "search";
}

// A card of the sample's encrypted HLS programme, clicked on its home tab, shows a decoded frame of
// the stream.
TEST(ClickRoadHlsTest, AnEncryptedHlsCardPlays) {
    zlv::test::runInOwnProcess(u"ClickRoadTest.DISABLED_AnEncryptedHlsCardPlays"_s, 6 * kPageMs);
}

// Started with a stored session that the service no longer accepts (it answers the user query
// with 401), the program signs out: the mine tab's "请先登录" opens the login dialog, not the
// download guide, and no token is kept for the next start.
TEST_F(ClickRoadTest, AStoredSessionTheServiceRejectsEndsSoTheLoginDialogOpens) {
    const QString token = service().issueToken();
    service().forgetToken(token);
    storeToken(token);
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    // The user query has been asked with the stored token; its answer ends the session.
    ZLV_WAIT_FOR(service().requests(u"/mes/queryMesUserInfo"_s).size() == 1, kPageMs);
    ZLV_WAIT_FOR(!ZLVUserInfoViewModel::shareInstance().isSignedIn(), kPageMs);
    walk({"login after the rejected session",
          {tabRow(u"我的"_s), see(u"开通会员"_s), text(u"请先登录"_s)},
          "ZLVScanCodeLogin",
          u"其它方式登录"_s});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(tokenInStore());
    backHome(false);
}

// Started while the service cannot give the tab list, the home pane says so; once the service is
// back, a click on that text brings the tabs, and their pages play as on any start.
TEST_F(ClickRoadTest, AFailedTabListComesWithAClickOnItsText) {
    const QString path = u"/mkt/block/getIndexListNew"_s;
    service().setFault(path, {.status = 503});
    launchProgram();
    ASSERT_FALSE(HasFatalFailure());
    // Without tabs the pane shows the text alone.
    const auto status = [this] { return qobject_cast<QLabel *>(topPage()); };
    ZLV_WAIT_FOR(status() && status()->text() == u"加载失败，点击重试"_s, kPageMs);
    service().clearFault(path);
    clickOn(status());
    ZLV_WAIT_FOR(atHome(), kPageMs) << whyNotHome().toStdString();
    EXPECT_EQ(service().requests(path).size(), 2);
    auto *first = qobject_cast<ZLVHomeScreenTemplate *>(topPage());
    ASSERT_NE(first, nullptr) << className(topPage()).toStdString();
    ZLV_WAIT_FOR(first->isComplete(), kPageMs);
    EXPECT_TRUE(openVideoFrom(first, "first tab after the retry"));
    ASSERT_FALSE(HasFatalFailure());
    backHome(true);
}

// Started with a stored session while the service does not answer, the family is signed in without
// its user. Once the service is back, the click on the pane's failure text brings the tabs and the
// user with them: 我的 shows the member by name as a VIP, and a video then asks for nobody again.
TEST_F(ClickRoadTest, AnOfflineStartComesBackWithTheUserByTheClickOnTheFailureText) {
    const QString userPath = u"/mes/queryMesUserInfo"_s;
    storeToken(service().issueToken());
    service().setFault(u"/*"_s, {.status = 503});
    launchProgram();
    ASSERT_FALSE(HasFatalFailure());
    const auto status = [this] { return qobject_cast<QLabel *>(topPage()); };
    const auto userQueryFailed = [&userPath] {
        const QStringList lines = ZlvConsoleCapture::lines();
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == u"*** Error ***"_s && lines[i + 1].contains(userPath))
                return true;
        return false;
    };
    ZLV_WAIT_FOR(status() && status()->text() == u"加载失败，点击重试"_s && userQueryFailed(), kPageMs);
    service().clearFaults();
    clickOn(status());
    ZLV_WAIT_FOR(atHome(), kPageMs) << whyNotHome().toStdString();
    ZLV_WAIT_FOR(ZLVUserInfoViewModel::shareInstance().vipInfo().has_value(), kPageMs);
    walk({"mine after the offline start",
          {tabRow(u"我的"_s), see(u"小柚子"_s)},
          "ZLVMineScreenPadPage",
          u"续费"_s});
    ASSERT_FALSE(HasFatalFailure());
    backHome(false);
    ASSERT_FALSE(HasFatalFailure());
    clickTab(home()->topBarViewModel()->items().front().title);
    auto *first = qobject_cast<ZLVHomeScreenTemplate *>(topPage());
    ASSERT_NE(first, nullptr) << className(topPage()).toStdString();
    ZLV_WAIT_FOR(first->isComplete(), kPageMs);
    EXPECT_TRUE(openVideoFrom(first, "first tab after the offline start"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(service().requests(userPath).size(), 2);
    backHome(true);
}

// A clip watched to its end is chosen again by its own cell of the episode strip, and plays again.
TEST_F(ClickRoadTest, AnEndedClipChosenAgainPlaysAgain) {
    zlv::test::makeEveryClipShort(service());
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    walk({"one episode",
          {tabRow(u"动画"_s), text(u"汪汪队立大功 大电影"_s)},
          "VideoDetailPage",
          {},
          u"1682473291000002"_s});
    ASSERT_FALSE(HasFatalFailure());
    auto *detail = qobject_cast<VideoDetailPage *>(root()->currentRoute()->page());
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(pictureOf(detail), Picture::frame);
    ZelvoTVControllerWindowsAndLinuxWidgetState *player = nullptr;
    for (auto *view : detail->findChildren<ZelvoTVControllerWindowsAndLinuxWidget *>())
        if (view->isVisible())
            player = view->state();
    ASSERT_NE(player, nullptr);
    const auto *surface = player->videoLayer()->findChild<ZlvVlcSurface *>();
    // The short clip lasts three seconds; then the placeholder covers the player again.
    ZLV_WAIT_FOR(player->placeholder()->isVisible() && pictureOf(detail) == Picture::none, kPlayMs);
    const quint64 framesAtTheEnd = surface->paintedFrames();

    QWidget *own = nullptr;
    for (QWidget *cell : detail->findChildren<QWidget *>(u"episodeCell"_s))
        if (cell->isVisible() && cell->property("playing").toBool())
            own = cell;
    ASSERT_NE(own, nullptr) << "the strip marks no episode as playing";
    clickOn(own);
    ZLV_WAIT_FOR(pictureOf(detail) == Picture::frame && surface->paintedFrames() > framesAtTheEnd, kPlayMs);
    backHome(true);
}

// The player's full-screen button maximises the window. Esc then gives the window back as it was
// and keeps the page; leaving the page while it holds the window maximised gives it back too; and
// the next video's first press on the button maximises again.
TEST_F(ClickRoadTest, TheMaximisedPlayerGivesTheWindowBackOnEscAndWhenItsPageGoes) {
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect normal = m_window->geometry();
    const auto openVideo = [this]() -> VideoDetailPage * {
        clickOn(home()->topBar()->searchBox());
        walk({"search", {type(u"Zelvo"_s), enter}, "ZLVSearchPage", u"猜你喜欢"_s});
        if (HasFatalFailure() || !openVideoFrom(topPage(), "search result"))
            return nullptr;
        return detailPage();
    };
    const auto pressFullscreen = [this](VideoDetailPage *page) {
        QToolButton *button = nullptr;
        ZLV_WAIT_FOR((button = fullscreenButton(page)) != nullptr, kPageMs);
        clickOn(button);
    };

    VideoDetailPage *detail = openVideo();
    ASSERT_NE(detail, nullptr);
    pressFullscreen(detail);
    ASSERT_FALSE(HasFatalFailure());
    ZLV_WAIT_FOR(m_window->isMaximized(), kPageMs);
    pressEscape();
    ZLV_EXPECT_WAIT_FOR(!m_window->isMaximized() && m_window->geometry() == normal, kPageMs);
    EXPECT_EQ(detailPage(), detail) << "Esc took the page away";
    ASSERT_EQ(detailPage(), detail);

    // Leaving by the back arrow while maximised.
    pressFullscreen(detail);
    ASSERT_FALSE(HasFatalFailure());
    ZLV_WAIT_FOR(m_window->isMaximized(), kPageMs);
    ASSERT_NE(backArrow(), nullptr);
    clickOn(backArrow());
    ZLV_WAIT_FOR(root()->depth() == 1 && settled(), kPageMs);
    ZLV_EXPECT_WAIT_FOR(!m_window->isMaximized() && m_window->geometry() == normal, kPageMs);

    // Another video: its page draws the window as it is, and the first press maximises.
    backHome(false);
    ASSERT_FALSE(HasFatalFailure());
    VideoDetailPage *next = openVideo();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->state()->viewModel().desktopInfo().value()->isMaximized);
    pressFullscreen(next);
    ASSERT_FALSE(HasFatalFailure());
    ZLV_WAIT_FOR(m_window->isMaximized() && next->state()->viewModel().desktopInfo().value()->isMaximized,
                 kPageMs);
    pressEscape();
    ZLV_WAIT_FOR(!m_window->isMaximized(), kPageMs);
    backHome(false);
}

// On a test display: the runner's first window fits the screen's available area; every tab of the
// column is reached by clicks (the column turned by the wheel where it is longer than the window),
// and so is the top bar's avatar with its login dialog; the episode strip's last episode is reached
// by the wheel and plays. The layout check looks at the same pages on the same displays.
TEST_F(ClickRoadTest, AFamilysFirstPagesOnThisDisplay) {
    if (!zlv::test::testDisplay())
        GTEST_SKIP() << "walked on the test displays of tests/CMakeLists.txt";
    startProgram(zlv::test::runnerWindow());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect available = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    EXPECT_TRUE(available.contains(frame))
        << "the window " << frame.width() << "x" << frame.height() << "+" << frame.x() << "+" << frame.y()
        << " runs past the screen's " << available.width() << "x" << available.height();

    std::vector<QString> titles;
    for (const HomeBarItem &item : home()->topBarViewModel()->items())
        titles.push_back(item.title);
    ASSERT_GE(titles.size(), 6u);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        clickTab(titles[i]);
        ASSERT_FALSE(HasFatalFailure());
    }

    clickTab(titles.front());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(home()->topBar(), nullptr);
    clickOn(home()->topBar()->avatar());
    ZLV_WAIT_FOR(className(topPage()) == u"ZLVScanCodeLogin"_s && settled(), kPageMs);
    ZLV_WAIT_FOR(findText(topPage(), u"其它方式登录"_s) != nullptr, kPageMs);
    backHome(false);
    ASSERT_FALSE(HasFatalFailure());

    clickOn(home()->topBar()->searchBox());
    walk({"search", {type(u"Zelvo"_s), enter}, "ZLVSearchPage", u"猜你喜欢"_s});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(openVideoFrom(topPage(), "search result"));
    ASSERT_FALSE(HasFatalFailure());
    VideoDetailPage *detail = detailPage();
    ASSERT_NE(detail, nullptr);
    playTheLastEpisodeByTheWheel(detail);
    ASSERT_FALSE(HasFatalFailure());
    backHome(false);
}

} // namespace
