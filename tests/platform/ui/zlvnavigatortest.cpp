// The navigator: named routes and their arguments, results, the stack operations, look-ups by
// widget, nested navigators with a generator, transitions and unknown names.
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "tests/support/zlvconsolecapture.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A page that records what its route carried when it was built.
class RecordingPage : public QLabel {
public:
    // The parent is set in the initialiser list, before the look-ups in the body run; without it
    // there would be nothing above this widget for them to find.
    explicit RecordingPage(QWidget *context)
        : QLabel(context) {
        // Outside a route the look-up gives null, so the name and the text stay empty and the
        // arguments keep their default.
        if (const ZlvRoute *route = ZlvRoute::of(this)) {
            seenName = route->name();
            seenArguments = route->arguments();
        }
        seenNavigator = ZlvNavigator::of(this);
        setText(seenName);
    }
    QString seenName;
    // Held by value, so a test reads what the page saw while it was being built, whatever becomes
    // of the route afterwards.
    ZlvRouteArguments seenArguments;
    ZlvNavigator *seenNavigator = nullptr;
};

// The builder captures nothing and makes a new page at each call, so one builder can stand behind
// several names and behind home as well.
ZlvPageBuilder recording() {
    return [](QWidget *context) { return new RecordingPage(context); };
}

// The cast is unchecked: the route must have been built by recording(), or the fields read through
// the result are not there. A null route gives null, which the callers rule out with an assertion
// before they dereference.
RecordingPage *pageOf(ZlvRoute *route) {
    return route ? static_cast<RecordingPage *>(route->page()) : nullptr;
}

// A plain struct with no JSON form, used to send a typed value through arguments and results.
struct Medal {
    QString name;
};

class NavigatorTest : public ::testing::Test {
protected:
    // Leaves the navigator set up but not started, so a test can still change the home, the table
    // or the transition and choose its own initial name.
    void SetUp() override {
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        auto *layout = new QVBoxLayout(m_window.get());
        // With no margins the navigator is as large as the window, which the resize test relies on
        // when it expects a width of 500 from a window of 500.
        layout->setContentsMargins(0, 0, 0, 0);
        m_nav = new ZlvNavigator(m_window.get());
        layout->addWidget(m_nav);
        // Both names build the same kind of page; tests tell the routes apart by name and
        // arguments.
        m_table[u"detail"_s] = recording();
        m_table[u"medalWear"_s] = recording();
        // The table is handed over by address and stays live: an entry added to m_table later is
        // found by the next pushNamed.
        m_nav->setRouteTable(&m_table);
        m_nav->setHome(recording());
        // Most cases check the stack, not the animation.
        m_nav->setNamedRouteTransition(ZlvRouteTransition::none());
    }
    // Needed by the tests that look at visibility, positions or running transitions; the others
    // work on a window that is not shown. A failed assertion here returns from this helper, not
    // from the test that called it.
    void show() {
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Lists the stack from the first route to the current one, so {"/", "detail"} means detail
    // lies on top of home.
    [[nodiscard]] QStringList names() const {
        QStringList out;
        for (const ZlvRoute *route : m_nav->routes())
            out.append(route->name());
        return out;
    }

    // Declared before the window, so it is destroyed after it: the navigator holds a pointer to
    // this table until the window takes it down.
    ZlvRouteTable m_table;
    std::unique_ptr<QWidget> m_window;
    // Owned by the window as its child, so the pointer dangles once m_window is reset.
    ZlvNavigator *m_nav = nullptr;
};

TEST_F(NavigatorTest, InitialRouteFallsBackToHomeWhenUnregistered) {
    m_nav->start(u"notfound"_s);
    // The unregistered name is not kept: home stands on the stack under "/", whatever was asked
    // for.
    EXPECT_EQ(names(), QStringList{u"/"_s});
    EXPECT_FALSE(m_nav->canPop());
    // Starting again is ignored.
    m_nav->start(u"detail"_s);
    EXPECT_EQ(m_nav->depth(), 1);
}

TEST_F(NavigatorTest, InitialRouteThatIsRegisteredIsShownAlone) {
    // The name is in the table, so home is not placed beneath it: the stack holds one route, not
    // two.
    m_nav->start(u"detail"_s);
    EXPECT_EQ(names(), QStringList{u"detail"_s});
}

TEST_F(NavigatorTest, PushNamedHandsArgumentsToThePageAndPopHandsTheResultBack) {
    m_nav->start(u"notfound"_s);
    // Collecting the answers shows how many there were as well as what they held, so a second call
    // of the callback would be noticed.
    std::vector<ZlvRouteArguments> results;
    ZlvRoute *route = m_nav->pushNamed(u"detail"_s, ZlvJson{{"videoId", "v1"}, {"n", 2}},
                                       [&](const ZlvRouteArguments &r) { results.push_back(r); });
    ASSERT_NE(route, nullptr);
    RecordingPage *page = pageOf(route);
    EXPECT_EQ(page->seenName, u"detail"_s);
    ASSERT_TRUE(page->seenArguments.isMap());
    // The comparison is of text, so the order of the keys counts: videoId stays ahead of n as it
    // was written, where sorted keys would swap them.
    EXPECT_EQ(page->seenArguments.json.dump(), R"({"videoId":"v1","n":2})");
    EXPECT_EQ(page->seenNavigator, m_nav);
    EXPECT_TRUE(m_nav->canPop());
    EXPECT_TRUE(route->isCurrent());

    // The route object may outlive its place on the stack, so its deletion is watched through a
    // guarded pointer; the raw pointer must not be used after the pop.
    QPointer<ZlvRoute> gone(route);
    // The result callback runs inside pop(): the checks that follow read its answer without a turn
    // of the event loop.
    EXPECT_TRUE(m_nav->pop(ZlvJson{{"picked", 3}}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].json.dump(), R"({"picked":3})");
    EXPECT_FALSE(m_nav->canPop());
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }));
    // The first route is never popped.
    EXPECT_FALSE(m_nav->pop());
    EXPECT_EQ(m_nav->depth(), 1);
    // The refused pop must not answer the earlier route a second time.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(NavigatorTest, ArgumentsAndResultsMayBeAListOrATypedValue) {
    m_nav->start();
    ZlvRoute *listRoute = m_nav->pushNamed(u"medalWear"_s, ZlvJson::array({"a", "b"}));
    ASSERT_NE(listRoute, nullptr);
    EXPECT_TRUE(pageOf(listRoute)->seenArguments.json.is_array());
    // A JSON array is carried like an object but does not count as a map, so code that expects
    // named arguments can tell the two apart.
    EXPECT_FALSE(pageOf(listRoute)->seenArguments.isMap());

    const std::vector<Medal> medals{{u"gold"_s}, {u"silver"_s}};
    ZlvRoute *typed = m_nav->pushNamed(u"medalWear"_s, ZlvRouteArguments::fromValue(medals));
    ASSERT_NE(typed, nullptr);
    // The pointer leads to the value held in the page's own arguments and is null when the type
    // asked for is not the type stored.
    const auto *seen = pageOf(typed)->seenArguments.valueAs<std::vector<Medal>>();
    ASSERT_NE(seen, nullptr);
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ((*seen)[1].name, u"silver"_s);
    // The same arguments asked for as a QString give null instead of a conversion.
    EXPECT_EQ(pageOf(typed)->seenArguments.valueAs<QString>(), nullptr);

    ZlvRouteArguments result;
    // The local result can be captured by reference because the pop on the next line calls the
    // callback before it returns.
    m_nav->pushNamed(u"detail"_s, {}, [&](const ZlvRouteArguments &r) { result = r; });
    m_nav->pop(ZlvRouteArguments::fromValue(Medal{u"worn"_s}));
    ASSERT_NE(result.valueAs<Medal>(), nullptr);
    EXPECT_EQ(result.valueAs<Medal>()->name, u"worn"_s);
    // The debug text is a fixed marker and shows nothing of the value's contents.
    EXPECT_EQ(result.toDebugText(), u"<typed value>"_s);
}

TEST_F(NavigatorTest, RoutesRegisteredLaterAreSeenThroughTheLiveTableAndALookup) {
    m_nav->start();
    // Added after both setRouteTable() and start(), and still found, because the navigator reads
    // the table itself and not a snapshot.
    m_table[u"late"_s] = recording();
    EXPECT_NE(m_nav->pushNamed(u"late"_s), nullptr);

    ZlvNavigator other;
    std::map<QString, ZlvPageBuilder> registry;
    // An empty builder is how a look-up says that it does not know the name; the registry is read
    // anew at each call.
    other.setRouteLookup([&registry](const QString &name) {
        const auto it = registry.find(name);
        return it == registry.end() ? ZlvPageBuilder() : it->second;
    });
    other.setNamedRouteTransition(ZlvRouteTransition::none());
    // This navigator has no home, so the unknown initial name has to fall back to the "/" entry
    // found through the look-up.
    registry[u"/"_s] = recording();
    other.start(u"notfound"_s);
    EXPECT_EQ(other.depth(), 1);
    registry[u"x"_s] = recording();
    EXPECT_NE(other.pushNamed(u"x"_s), nullptr);
}

TEST_F(NavigatorTest, UnknownNamesAreWrittenToTheConsoleAndIgnored) {
    m_nav->start();
    m_nav->pushNamed(u"detail"_s);
    // Created after the valid push, so the two lines counted below come from the two refused
    // names.
    ZlvConsoleCapture console;
    EXPECT_EQ(m_nav->pushNamed(u"Detail"_s), nullptr); // names are case-sensitive
    EXPECT_EQ(m_nav->pushReplacementNamed(u"nowhere"_s), nullptr);
    // A replacement by an unknown name leaves the current route where it is; it must not be
    // removed before its successor is known to exist.
    EXPECT_EQ(names(), (QStringList{u"/"_s, u"detail"_s}));
    ASSERT_EQ(console.lines().size(), 2);
    EXPECT_TRUE(console.lines()[0].contains(u"\"Detail\""_s)) << console.lines()[0].toStdString();
    EXPECT_TRUE(console.lines()[1].contains(u"\"nowhere\""_s));

    // A builder that makes nothing is no route either.
    m_table[u"empty"_s] = [](QWidget *) -> QWidget * { return nullptr; };
    // Here the name is known and the builder runs, yet without a page no route may be left on the
    // stack: the depth stays at two.
    EXPECT_EQ(m_nav->pushNamed(u"empty"_s), nullptr);
    EXPECT_EQ(m_nav->depth(), 2);
}

TEST_F(NavigatorTest, PopUntilStopsAtTheNamedRouteOrTheFirst) {
    m_nav->start(u"notfound"_s);
    QStringList order;
    // Stacks a, b, c and d above home, each with a callback that notes its name when the route is
    // answered.
    for (const char *name : {"a", "b", "c", "d"}) {
        const QString n = QString::fromLatin1(name);
        m_table[n] = recording();
        // The name is captured by value because n ends with each turn of the loop, while order
        // outlives all the callbacks.
        m_nav->pushNamed(n, {}, [&order, n](const ZlvRouteArguments &r) {
            EXPECT_TRUE(r.isEmpty());
            order.append(n);
        });
    }
    // Takes d and then c off the top, each answered with empty arguments, and leaves b as the
    // current route.
    m_nav->popUntil(u"b"_s);
    EXPECT_EQ(names(), (QStringList{u"/"_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(order, (QStringList{u"d"_s, u"c"_s}));
    // The current route already has the name, so nothing is popped.
    m_nav->popUntil(u"b"_s);
    EXPECT_EQ(m_nav->depth(), 3);
    // A name that is nowhere on the stack takes off b and a as well, but the first route stays.
    m_nav->popUntil(u"missing"_s);
    EXPECT_EQ(names(), QStringList{u"/"_s});
    EXPECT_EQ(order, (QStringList{u"d"_s, u"c"_s, u"b"_s, u"a"_s}));

    m_nav->pushNamed(u"a"_s);
    m_nav->pushNamed(u"b"_s);
    m_nav->popUntilFirst();
    EXPECT_EQ(names(), QStringList{u"/"_s});
}

TEST_F(NavigatorTest, ReplacementHandsTheOldRouteItsResultAndKeepsTheDepth) {
    m_nav->start();
    ZlvRouteArguments oldResult;
    // Kept apart from the result, so that a callback that was not run cannot be mistaken for one
    // that received nothing.
    bool called = false;
    ZlvRoute *old = m_nav->pushNamed(u"detail"_s, ZlvJson{{"id", "1"}}, [&](const ZlvRouteArguments &r) {
        called = true;
        oldResult = r;
    });
    QPointer<ZlvRoute> oldGuard(old);
    // The first JSON value goes to the new page and the second answers the old route; swapping
    // them would still compile.
    ZlvRoute *fresh = m_nav->pushReplacementNamed(u"medalWear"_s, ZlvJson{{"id", "2"}}, ZlvJson("replaced"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(called);
    EXPECT_EQ(oldResult.json, ZlvJson("replaced"));
    EXPECT_EQ(names(), (QStringList{u"/"_s, u"medalWear"_s}));
    EXPECT_EQ(pageOf(fresh)->seenArguments.json.dump(), R"({"id":"2"})");
    // The old route leaves the stack at once, but its object may go later, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return oldGuard.isNull(); }));
}

TEST_F(NavigatorTest, RemoveRouteTakesARouteFromTheMiddle) {
    m_nav->start();
    ZlvRoute *middle = m_nav->pushNamed(u"detail"_s);
    m_nav->pushNamed(u"medalWear"_s);
    // The route above keeps its place: the stack goes from home, detail, medalWear to home,
    // medalWear.
    EXPECT_TRUE(m_nav->removeRoute(middle, ZlvJson(1)));
    EXPECT_EQ(names(), (QStringList{u"/"_s, u"medalWear"_s}));
    EXPECT_FALSE(m_nav->removeRoute(nullptr));
    EXPECT_TRUE(m_nav->removeRoute(m_nav->currentRoute()));
    EXPECT_FALSE(m_nav->removeRoute(m_nav->currentRoute())); // the last one stays
}

TEST_F(NavigatorTest, LookUpsByWidgetFindTheEnclosingRouteAndNavigators) {
    m_nav->start();
    ZlvRoute *outer = m_nav->pushNamed(u"detail"_s, ZlvJson{{"k", "v"}});
    auto *nested = new ZlvNavigator(outer->page());
    nested->setHome(recording());
    nested->start();
    // The chain upwards from here is the nested home page, its route, the nested navigator, the
    // outer page, the outer route, m_nav and the window. The look-ups below climb it and stop at
    // the nearest match.
    auto *deep = new QLabel(nested->currentRoute()->page());

    EXPECT_EQ(ZlvRoute::of(deep), nested->currentRoute());
    EXPECT_EQ(ZlvRoute::of(outer->page()), outer);
    // A route counts as its own enclosing route, unlike a navigator, whose look-up starts above
    // itself.
    EXPECT_EQ(ZlvRoute::of(outer), outer);
    // Look-ups climb and do not descend, so the window finds nothing although it contains a
    // navigator with routes.
    EXPECT_EQ(ZlvRoute::of(m_window.get()), nullptr);
    EXPECT_EQ(ZlvNavigator::of(deep), nested);
    EXPECT_EQ(ZlvNavigator::of(nested), m_nav); // a navigator's own look-up finds the enclosing one
    EXPECT_EQ(ZlvNavigator::root(deep), m_nav);
    // The root look-up does count the widget it is given, so the outermost navigator is its own
    // root.
    EXPECT_EQ(ZlvNavigator::root(m_nav), m_nav);
    EXPECT_EQ(ZlvNavigator::of(m_window.get()), nullptr);
    EXPECT_EQ(ZlvNavigator::root(nullptr), nullptr);
    EXPECT_EQ(ZlvRoute::of(deep)->navigator(), nested);
    // Starting the nested navigator changes its own stack; the route that holds it stays current
    // in the outer one.
    EXPECT_TRUE(outer->isCurrent());
    EXPECT_FALSE(outer->isFirst());
}

// The home screen's pane: a navigator inside the home page that generates every route itself.
TEST_F(NavigatorTest, NestedNavigatorGeneratesItsRoutesAndKeepsTheOuterStack) {
    std::vector<ZlvRouteSettings> asked;
    // Filled in by the home builder below, which runs when m_nav starts, so it is null until then.
    ZlvNavigator *pane = nullptr;
    m_nav->setHome([&](QWidget *context) {
        auto *home = new QWidget(context);
        auto *layout = new QVBoxLayout(home);
        pane = new ZlvNavigator(home);
        layout->addWidget(pane);
        // The pane has neither a table nor a home, so this generator decides about each name;
        // nullopt refuses one, and an accepted name brings its own transition with it.
        pane->setRouteGenerator([&](const ZlvRouteSettings &settings) -> std::optional<ZlvGeneratedRoute> {
            asked.push_back(settings);
            if (settings.name == u"refused"_s)
                return std::nullopt;
            return ZlvGeneratedRoute{recording(), ZlvRouteTransition::slideFromRight()};
        });
        // Starts the inner stack while the outer home page is still being built.
        pane->start(u"/home"_s);
        return home;
    });
    m_nav->start(u"notfound"_s);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->depth(), 1);
    EXPECT_EQ(pane->currentRoute()->name(), u"/home"_s);
    EXPECT_FALSE(pane->canPop());

    QWidget *inside = pane->currentRoute()->page();
    // Asking from a page inside the pane reaches the nearest navigator, so the pane grows to two
    // routes while the outer stack stays at one.
    ZlvRoute *generated = ZlvNavigator::of(inside)->pushNamed(u"filterpage"_s, ZlvJson{{"label", "x"}});
    ASSERT_NE(generated, nullptr);
    EXPECT_EQ(pane->depth(), 2);
    EXPECT_EQ(m_nav->depth(), 1);
    // One question for "/home" from start() and one for the push; the generator is not asked twice
    // for a name.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].name, u"filterpage"_s);
    EXPECT_EQ(asked[1].arguments.json.dump(), R"({"label":"x"})");
    EXPECT_EQ(pageOf(generated)->seenNavigator, pane);

    ZlvConsoleCapture console;
    EXPECT_EQ(pane->pushNamed(u"refused"_s), nullptr);
    EXPECT_EQ(pane->depth(), 2);
    // A refusal by the generator is reported in the same way as an unknown name, with one console
    // line.
    EXPECT_EQ(console.lines().size(), 1);

    // The stack shrinks at once even though the pushed route may still be sliding.
    pane->popUntil(u"/home"_s);
    EXPECT_EQ(pane->depth(), 1);
}

TEST_F(NavigatorTest, EaseCurveIsTheCssEase) {
    // The CSS ease is cubic-bezier(0.25, 0.1, 0.25, 1): it has covered about 0.41 of the way at a
    // quarter of the time and 0.80 at half. The curve is solved numerically, so the middle values
    // get a wider tolerance than the two ends.
    const QEasingCurve ease = ZlvRouteTransition::ease();
    EXPECT_NEAR(ease.valueForProgress(0.0), 0.0, 1e-6);
    EXPECT_NEAR(ease.valueForProgress(0.25), 0.4094, 2e-3);
    EXPECT_NEAR(ease.valueForProgress(0.5), 0.8024, 2e-3);
    EXPECT_NEAR(ease.valueForProgress(1.0), 1.0, 1e-6);
}

TEST_F(NavigatorTest, SlideComesInFromTheRightAndGoesBackOut) {
    show();
    m_nav->start();
    ZlvRoute *home = m_nav->currentRoute();
    // push() takes the builder, settings and transition directly, so neither the table nor the
    // none() set for named routes plays a part.
    ZlvRoute *route = m_nav->push(recording(), {u"slide"_s, {}},
                                  ZlvRouteTransition::slideFromRight(ZlvRouteTransition::ease(), 200));
    ASSERT_NE(route, nullptr);
    // It starts off to the right, the page below showing until it is in.
    EXPECT_GT(route->x(), 0);
    EXPECT_TRUE(home->isVisible());
    // Both conditions belong together: home may be hidden once the new route covers it, not
    // before, or the slide would run over an empty navigator.
    EXPECT_TRUE(QTest::qWaitFor([&] { return route->x() == 0 && !home->isVisible(); }));
    EXPECT_EQ(route->geometry(), m_nav->rect());

    QPointer<ZlvRoute> leaving(route);
    m_nav->pop();
    // Home has to show again as soon as the pop begins, because the leaving route uncovers it.
    EXPECT_TRUE(home->isVisible());
    // The null test comes first, since the route may have been deleted between two polls.
    EXPECT_TRUE(QTest::qWaitFor([&] { return leaving.isNull() || leaving->x() > 0; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return leaving.isNull(); }));
}

TEST_F(NavigatorTest, FadeUsesAnOpacityEffectOnlyWhileItRuns) {
    show();
    m_nav->start();
    ZlvRoute *route = m_nav->push(recording(), {}, ZlvRouteTransition::fade(150));
    ASSERT_NE(route, nullptr);
    // The effect is in place when push() returns, before any frame is drawn, so the page cannot
    // flash up at full opacity first.
    EXPECT_NE(route->graphicsEffect(), nullptr);
    EXPECT_EQ(route->pos(), QPoint(0, 0));
    // The effect is taken off once the fade ends; left on, it would send each later paint of the
    // page through an off-screen pixmap.
    EXPECT_TRUE(QTest::qWaitFor([&] { return route->graphicsEffect() == nullptr; }));
    QPointer<ZlvRoute> leaving(route);
    m_nav->pop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return leaving.isNull(); }));
}

TEST_F(NavigatorTest, InterruptedTransitionsStillCleanUp) {
    show();
    // Overrides the none() from SetUp. No event loop runs between the calls below, so the 400 ms
    // slides are still under way when the replacement and the pop arrive.
    m_nav->setNamedRouteTransition(ZlvRouteTransition::slideFromRight(ZlvRouteTransition::ease(), 400));
    m_nav->start();
    ZlvRoute *home = m_nav->currentRoute();
    QPointer<ZlvRoute> replaced(m_nav->pushNamed(u"detail"_s));
    // The route being replaced is itself still coming in, so it has to be cleaned up although its
    // own transition was cut short.
    QPointer<ZlvRoute> fresh(m_nav->pushReplacementNamed(u"medalWear"_s));
    // Popped while still coming in: the replaced route goes as well, and home shows alone.
    m_nav->pop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return replaced.isNull() && fresh.isNull(); }, 5000));
    EXPECT_TRUE(home->isVisible());
    // Looks at the navigator's children, not its stack: a route left behind as a hidden child
    // would not show in routes().
    const QList<ZlvRoute *> children = m_nav->findChildren<ZlvRoute *>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(children, QList<ZlvRoute *>{home});
}

// A window closed while one route slides in and another fades out takes every route, page and
// animation with it at once, so no transition is left to finish on a navigator that is gone; the
// popped route was answered by its pop, once, and the route that was never popped is not answered.
TEST_F(NavigatorTest, ClosingTheWindowDuringATransitionIsSafe) {
    show();
    m_nav->start();
    int slidingAnswers = 0;
    int fadingAnswers = 0;
    QPointer<ZlvRoute> home = m_nav->currentRoute();
    QPointer<ZlvRoute> sliding = m_nav->push(recording(), {}, ZlvRouteTransition::slideFromRight(),
                                             [&](const ZlvRouteArguments &) { ++slidingAnswers; });
    QPointer<ZlvRoute> fading = m_nav->push(recording(), {}, ZlvRouteTransition::fade(),
                                            [&](const ZlvRouteArguments &) { ++fadingAnswers; });
    ASSERT_TRUE(sliding && fading);
    // Collected before the pop, while both pages can still be reached through their routes.
    QList<QPointer<QObject>> gone{home.data(), sliding.data(), fading.data(), sliding->page(),
                                  fading->page()};
    // Answers the fading route at once and starts its way out; the object lives on until that fade
    // ends, and the route below goes on sliding in.
    m_nav->pop();
    EXPECT_EQ(fadingAnswers, 1);
    ASSERT_TRUE(fading);
    // One slides in, the other fades out.
    for (ZlvRoute *route : {sliding.data(), fading.data()}) {
        // A route may own animations that are not running, so the running ones are counted while
        // guards are kept on all of them.
        int running = 0;
        for (QAbstractAnimation *animation : route->findChildren<QAbstractAnimation *>()) {
            running += animation->state() == QAbstractAnimation::Running;
            gone.append(animation);
        }
        EXPECT_EQ(running, 1);
    }

    // Deletes the whole widget tree on the spot, without a turn of the event loop in which a
    // transition could finish.
    m_window.reset();
    for (const QPointer<QObject> &object : gone)
        EXPECT_TRUE(object.isNull()) << (object ? object->metaObject()->className() : "");
    // Nothing was left for a later turn of the event loop either.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Neither the destruction nor the deferred deletions may call a callback: the popped route
    // keeps its single answer and the other one gets none.
    EXPECT_EQ(fadingAnswers, 1);
    EXPECT_EQ(slidingAnswers, 0);
}

TEST_F(NavigatorTest, ResizeSettlesRunningTransitionsAndFillsTheNavigator) {
    show();
    m_nav->start();
    // At five seconds the slide is still far from its end when the window is resized, so the route
    // reaches its place through the resize and not by sliding there.
    ZlvRoute *route =
        m_nav->push(recording(), {}, ZlvRouteTransition::slideFromRight(ZlvRouteTransition::ease(), 5000));
    m_window->resize(500, 400);
    // The width is checked too: until the new size reaches the navigator, its rect is the old one
    // and a match would prove nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return route->geometry() == m_nav->rect() && m_nav->width() == 500; }));
}

} // namespace
