/*
 * Keeps pages in m_routes, whose last entry is the current one, and moves them on and off with
 * transitions. A push resolves a name to a builder, build() makes a hidden route with its page,
 * and enter() stacks it and plays its entrance. leave() takes a route off the stack at once but
 * holds it in m_leaving until its exit has played. An animated transition stores its follow-up in
 * the route's m_transitionDone, to be run by the finished signal or by settle().
 * updateCoveredRoutes() sets what is visible after routes enter or leave. Back requests come in
 * through an application-wide event filter and go to the innermost navigator that can take them.
 */
#include "platform/ui/zlvnavigator.h"

#include "platform/ui/zlvroute.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>

#include <utility>

using namespace Qt::StringLiterals;

ZlvNavigator::ZlvNavigator(QWidget *parent)
    : QWidget(parent) {
    // Esc and the mouse's back button reach whatever widget has focus or lies under the cursor;
    // the root navigator of that window takes them.
    qApp->installEventFilter(this);
}

ZlvNavigator::~ZlvNavigator() {
    qApp->removeEventFilter(this);
    // Delete the routes while this object is whole: their animations and callbacks refer to it.
    const QList<ZlvRoute *> routes = m_routes;
    // Both lists are copied and emptied before anything is deleted, because each dying route
    // triggers the destroyed handler set in build(), which edits m_routes; the loops must not walk
    // a list that changes under them.
    m_routes.clear();
    const QList<QPointer<ZlvRoute>> leaving = m_leaving;
    m_leaving.clear();
    // A leaving route may already have been destroyed elsewhere; its QPointer is then null and the
    // delete does nothing.
    for (const QPointer<ZlvRoute> &route : leaving)
        delete route.data();
    qDeleteAll(routes);
}

QString ZlvNavigator::defaultRouteName() {
    return u"/"_s;
}

ZlvNavigator *ZlvNavigator::of(QWidget *widget) {
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *nav = qobject_cast<ZlvNavigator *>(w))
            return nav;
    }
    return nullptr;
}

ZlvNavigator *ZlvNavigator::root(QWidget *widget) {
    ZlvNavigator *found = qobject_cast<ZlvNavigator *>(widget);
    // Climbs from one enclosing navigator to the next and keeps the last one found, starting with
    // the widget itself if it is a navigator. The result is null when there is none.
    for (ZlvNavigator *nav = of(widget); nav; nav = of(nav))
        found = nav;
    return found;
}

void ZlvNavigator::setRouteTable(const ZlvRouteTable *table) {
    m_table = table;
}
void ZlvNavigator::setRouteLookup(ZlvRouteLookup lookup) {
    m_lookup = std::move(lookup);
}
void ZlvNavigator::setHome(ZlvPageBuilder home) {
    m_home = std::move(home);
}
void ZlvNavigator::setRouteGenerator(ZlvRouteGenerator generator) {
    m_generator = std::move(generator);
}
void ZlvNavigator::setNamedRouteTransition(const ZlvRouteTransition &transition) {
    m_namedTransition = transition;
}

// The first source with a usable builder wins: home, table, lookup, generator. An empty builder
// counts as no answer, so "/" without a home page, or a table entry holding an empty function,
// falls through to the next source.
std::optional<ZlvGeneratedRoute> ZlvNavigator::resolve(const ZlvRouteSettings &settings) const {
    if (settings.name == defaultRouteName() && m_home)
        return ZlvGeneratedRoute{m_home, m_namedTransition};
    if (m_table) {
        const auto it = m_table->find(settings.name);
        if (it != m_table->end() && it->second)
            return ZlvGeneratedRoute{it->second, m_namedTransition};
    }
    if (m_lookup) {
        if (ZlvPageBuilder builder = m_lookup(settings.name))
            return ZlvGeneratedRoute{std::move(builder), m_namedTransition};
    }
    if (m_generator) {
        std::optional<ZlvGeneratedRoute> generated = m_generator(settings);
        if (generated && generated->builder)
            return generated;
    }
    return std::nullopt;
}

void ZlvNavigator::reportUnknown(const QString &name) const {
    qInfo().noquote() << u"ZlvNavigator: no route named \"%1\"; the request is ignored"_s.arg(name);
}

// Makes a route that is not on the stack yet; the caller passes it to enter(). Dialog options and
// geometry are set before the builder runs, so the builder receives a route that already has its
// kind and size. Null means that no page was built and the stack is unchanged.
ZlvRoute *ZlvNavigator::build(const ZlvPageBuilder &builder, const ZlvRouteSettings &settings,
                              const ZlvRouteTransition &transition, const ZlvDialogOptions *dialog) {
    auto *route = new ZlvRoute(this, settings, transition);
    route->hide();
    if (dialog)
        route->makeDialog(*dialog);
    route->setGeometry(rect());
    // A route deleted from outside must not stay on the stack.
    connect(route, &QObject::destroyed, this, [this](QObject *gone) {
        // Only addresses are compared: when destroyed is emitted, the ZlvRoute part of the object
        // has already been torn down.
        m_routes.removeIf([gone](ZlvRoute *r) { return static_cast<QObject *>(r) == gone; });
    });
    QWidget *page = builder ? builder(route) : nullptr;
    if (!page) {
        qInfo().noquote() << u"ZlvNavigator: the route \"%1\" built no page; the request is ignored"_s.arg(
            settings.name);
        delete route;
        return nullptr;
    }
    route->setPage(page);
    return route;
}

void ZlvNavigator::start(const QString &initialRoute) {
    if (!m_routes.isEmpty())
        return;
    ZlvRouteSettings settings{initialRoute, {}};
    std::optional<ZlvGeneratedRoute> generated = resolve(settings);
    if (!generated && initialRoute != defaultRouteName()) {
        // The settings take the fallback name too, so the route is known as "/" and popUntil("/")
        // can find it. If "/" fails as well, the message still names the route first asked for.
        settings.name = defaultRouteName();
        generated = resolve(settings);
    }
    if (!generated) {
        reportUnknown(initialRoute);
        return;
    }
    if (ZlvRoute *route = build(generated->builder, settings, ZlvRouteTransition::none(), nullptr))
        enter(route, false);
}

ZlvRoute *ZlvNavigator::pushNamed(const QString &name, const ZlvRouteArguments &arguments,
                                  ZlvRouteCallback onPopped) {
    const ZlvRouteSettings settings{name, arguments};
    const std::optional<ZlvGeneratedRoute> generated = resolve(settings);
    if (!generated) {
        reportUnknown(name);
        return nullptr;
    }
    return push(generated->builder, settings, generated->transition, std::move(onPopped));
}

ZlvRoute *ZlvNavigator::push(ZlvPageBuilder builder, const ZlvRouteSettings &settings,
                             const ZlvRouteTransition &transition, ZlvRouteCallback onPopped) {
    ZlvRoute *route = build(builder, settings, transition, nullptr);
    if (!route)
        return nullptr;
    // Set before enter(), which emits routesChanged: a slot could pop the route right there, and
    // its callback has to be in place by then. When no page was built, the callback is dropped
    // without being called.
    route->m_onPopped = std::move(onPopped);
    enter(route, true);
    return route;
}

ZlvRoute *ZlvNavigator::pushReplacementNamed(const QString &name, const ZlvRouteArguments &arguments,
                                             const ZlvRouteArguments &result, ZlvRouteCallback onPopped) {
    const ZlvRouteSettings settings{name, arguments};
    const std::optional<ZlvGeneratedRoute> generated = resolve(settings);
    if (!generated) {
        reportUnknown(name);
        return nullptr;
    }
    // The new route is built before the old one is taken off, so an unknown name or a failed
    // builder leaves the current page where it was. Unlike pop(), this also works on the only
    // route in the stack.
    ZlvRoute *route = build(generated->builder, settings, generated->transition, nullptr);
    if (!route)
        return nullptr;
    route->m_onPopped = std::move(onPopped);
    ZlvRoute *old = m_routes.isEmpty() ? nullptr : m_routes.takeLast();
    QPointer<ZlvRoute> replaced(old);
    // Being off m_routes, the old route is no longer touched by updateCoveredRoutes() and so stays
    // visible; m_leaving keeps it within reach of the destructor.
    if (old)
        m_leaving.append(replaced);
    // The replaced page stays under the new one until it has fully come in.
    enter(route, true, [this, replaced] {
        if (replaced) {
            replaced->hide();
            dropLeaving(replaced);
            replaced->deleteLater();
        }
    });
    // The result is delivered last, so the callback finds the new route already current. With no
    // transition the old route has been given to deleteLater() by now, but that leaves it alive
    // until control returns to the event loop.
    if (old)
        old->finish(result);
    return route;
}

ZlvRoute *ZlvNavigator::pushDialog(ZlvPageBuilder builder, const ZlvDialogOptions &options,
                                   ZlvRouteCallback onClosed) {
    ZlvRoute *route = build(builder, ZlvRouteSettings{options.name, {}}, options.transition, &options);
    if (!route)
        return nullptr;
    route->m_onPopped = std::move(onClosed);
    enter(route, true);
    return route;
}

ZlvRoute *ZlvNavigator::showDialog(QWidget *context, ZlvPageBuilder builder, const ZlvDialogOptions &options,
                                   ZlvRouteCallback onClosed) {
    ZlvNavigator *nav = root(context);
    if (!nav) {
        qInfo().noquote() << u"ZlvNavigator: no navigator to show a dialog on"_s;
        return nullptr;
    }
    return nav->pushDialog(std::move(builder), options, std::move(onClosed));
}

void ZlvNavigator::enter(ZlvRoute *route, bool animate, std::function<void()> entered) {
    m_routes.append(route);
    route->setGeometry(rect());
    route->show();
    route->raise();
    // Runs when the entrance is over, or at once without animation. The coverage is worked out
    // again here because the lower pages had to stay visible while the new one was moving in.
    auto done = [this, entered = std::move(entered)] {
        if (entered)
            entered();
        updateCoveredRoutes();
    };
    if (animate)
        runTransition(route, true, std::move(done));
    else
        done();
    updateCoveredRoutes();
    Q_EMIT routesChanged();
}

// The route leaves the stack first and its result is delivered last, so its callback sees the
// final stack and may push or pop itself.
void ZlvNavigator::leave(ZlvRoute *route, const ZlvRouteArguments &result, bool animate) {
    m_routes.removeOne(route);
    // A route on its way out takes no input: clicks on its page reach the route itself, which
    // swallows them, and a focused button there cannot be pressed by a key.
    if (route->m_page) {
        route->m_page->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (QWidget *focused = route->focusWidget())
            focused->clearFocus();
    }
    QPointer<ZlvRoute> leaving(route);
    m_leaving.append(leaving);
    // The route can be destroyed from outside while its exit plays, hence the guarded pointer.
    // deleteLater() is used because this can run synchronously, with finish() still to be called
    // on the route below.
    auto gone = [this, leaving] {
        if (!leaving)
            return;
        leaving->hide();
        dropLeaving(leaving);
        leaving->deleteLater();
    };
    // Only a route that can be seen needs its exit played.
    if (animate && !route->isHidden())
        runTransition(route, false, std::move(gone));
    else
        gone();
    updateCoveredRoutes();
    Q_EMIT routesChanged();
    route->finish(result);
}

void ZlvNavigator::dropLeaving(ZlvRoute *route) {
    // Also clears out entries whose route has been destroyed in the meantime.
    m_leaving.removeIf([route](const QPointer<ZlvRoute> &p) { return !p || p == route; });
}

void ZlvNavigator::settle(ZlvRoute *route) {
    // Jump to the end: an interrupted transition still owes its follow-up (hiding the routes
    // below, deleting a replaced route).
    QAbstractAnimation *running = route->m_animation;
    // The end depends on the direction. For a 200 ms transition caught at 80 ms, an entering route
    // jumps to 200, fully in, and a leaving one, which runs backwards, jumps to 0, fully out.
    if (running && running->state() == QAbstractAnimation::Running)
        running->setCurrentTime(running->direction() == QAbstractAnimation::Forward ? running->duration()
                                                                                    : 0);
    route->m_animation = nullptr;
    // Reaching the end normally emits finished, whose handler has then taken the follow-up
    // already. Both places empty the field before calling, so it runs once whichever comes first.
    if (std::function<void()> done = std::exchange(route->m_transitionDone, nullptr))
        done();
}

// Settles any transition still under way first, so a route popped while it is coming in completes
// its entrance before its exit starts. Without an animation `done` runs before this returns.
void ZlvNavigator::runTransition(ZlvRoute *route, bool entering, std::function<void()> done) {
    settle(route);
    const ZlvRouteTransition &t = route->m_transition;
    if (t.kind == ZlvRouteTransition::Kind::none || t.durationMs <= 0) {
        route->setGraphicsEffect(nullptr);
        route->move(0, 0);
        done();
        return;
    }
    // Leaving runs the entering animation backwards, so the curve is mirrored as well.
    QPropertyAnimation *animation = nullptr;
    // In a navigator 800 wide, an entering page moves from x = 800 to 0, and a leaving one from 0
    // to 800 with the same two values.
    if (t.kind == ZlvRouteTransition::Kind::slideFromRight) {
        animation = new QPropertyAnimation(route, "pos", route);
        animation->setStartValue(QPoint(width(), 0));
        animation->setEndValue(QPoint(0, 0));
    } else {
        auto *effect = new QGraphicsOpacityEffect(route);
        route->setGraphicsEffect(effect);
        animation = new QPropertyAnimation(effect, "opacity", route);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
    }
    animation->setDuration(t.durationMs);
    animation->setEasingCurve(t.curve);
    animation->setDirection(entering ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    // On the way out the effect stays: removing it would bring the faded page back to full opacity
    // just before it is hidden.
    const bool dropEffect = entering && t.kind == ZlvRouteTransition::Kind::fade;
    QPointer<ZlvRoute> guard(route);
    route->m_transitionDone = [guard, dropEffect, done = std::move(done)] {
        // An opacity effect renders the page into a pixmap: drop it once the page is in.
        if (guard && dropEffect)
            guard->setGraphicsEffect(nullptr);
        done();
    };
    connect(animation, &QAbstractAnimation::finished, this, [guard] {
        if (!guard)
            return;
        if (std::function<void()> finished = std::exchange(guard->m_transitionDone, nullptr))
            finished();
    });
    route->m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// With pages A and B and a dialog on top, the dialog and B are shown and A is hidden. While a page
// C slides in over B, C does not cover yet, so B stays visible until C has settled.
void ZlvNavigator::updateCoveredRoutes() {
    // From the top down, everything stays visible until a settled full page covers the rest.
    bool covered = false;
    for (auto it = m_routes.crbegin(); it != m_routes.crend(); ++it) {
        ZlvRoute *route = *it;
        // Visibility is set before the route's own cover is counted, so the covering page itself
        // stays shown.
        route->setVisible(!covered);
        if (!route->isDialog() && !route->isAnimating())
            covered = true;
    }
}

bool ZlvNavigator::pop(const ZlvRouteArguments &result) {
    if (!canPop())
        return false;
    leave(m_routes.constLast(), result, true);
    return true;
}

bool ZlvNavigator::maybePop(const ZlvRouteArguments &result) {
    ZlvRoute *route = currentRoute();
    if (!route)
        return false;
    // A handler that refuses has still dealt with the request, so the answer is true and the key
    // or click goes no further.
    if (!route->willPop())
        return true;
    // A handler may have closed the route itself.
    if (route != currentRoute())
        return true;
    // A dialog that only its own controls may close ignores back requests too.
    if (route->isDialog() && !route->m_dialogOptions.barrierDismissible)
        return true;
    // On the last remaining route pop() refuses, so the request counts as not taken and the event
    // carries on to its widget.
    return pop(result);
}

void ZlvNavigator::popUntil(const QString &name) {
    // Only the current route plays its exit; the ones below it are hidden and just go.
    bool first = true;
    // The flag is needed besides the isHidden() test in leave(): once the top route goes,
    // updateCoveredRoutes() shows the next one, which would then play its exit too. From A, B, C,
    // D back to A, only D animates.
    while (canPop() && m_routes.constLast()->name() != name) {
        leave(m_routes.constLast(), {}, first);
        first = false;
    }
}

void ZlvNavigator::popUntilFirst() {
    bool first = true;
    while (canPop()) {
        leave(m_routes.constLast(), {}, first);
        first = false;
    }
}

bool ZlvNavigator::closeRouteOf(QWidget *widget, const ZlvRouteArguments &result) {
    ZlvRoute *route = ZlvRoute::of(widget);
    ZlvNavigator *navigator = route ? route->navigator() : nullptr;
    return navigator && navigator->removeRoute(route, result);
}

bool ZlvNavigator::removeRoute(ZlvRoute *route, const ZlvRouteArguments &result) {
    // Refuses a route that is already leaving, so a second click on a close button does nothing,
    // and the only route left. The bottom route can go while others lie above it: removing A from
    // A, B leaves B.
    if (!route || !m_routes.contains(route) || (m_routes.size() == 1))
        return false;
    leave(route, result, route == currentRoute());
    return true;
}

ZlvNavigator *ZlvNavigator::backTarget() {
    ZlvRoute *top = currentRoute();
    if (!top)
        return nullptr;
    const QList<ZlvNavigator *> nested = top->findChildren<ZlvNavigator *>();
    for (ZlvNavigator *nav : nested) {
        // findChildren() returns navigators at every depth; only those directly inside this one
        // are considered here, and deeper ones are reached through the recursion. One on a hidden
        // part of the page, such as an unselected tab, is skipped.
        if (of(nav) != this || !nav->isVisibleTo(top))
            continue;
        if (ZlvNavigator *target = nav->backTarget())
            return target;
    }
    // A first route with will-pop handlers can still take the request, even though there is
    // nothing to pop.
    if (canPop() || top->hasWillPopHandlers())
        return this;
    return nullptr;
}

bool ZlvNavigator::handleBackRequest() {
    ZlvNavigator *target = backTarget();
    return target && target->maybePop();
}

void ZlvNavigator::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // A transition's end points were taken for the old size: finish it at once.
    QList<QPointer<ZlvRoute>> all = m_leaving;
    for (ZlvRoute *route : std::as_const(m_routes))
        all.append(route);
    // Works on a copy of guarded pointers, since settling runs follow-ups that remove entries from
    // m_leaving and may affect other routes.
    for (const QPointer<ZlvRoute> &route : std::as_const(all)) {
        if (route && route->isAnimating())
            settle(route);
    }
    // Comes after settling, because a slide still running would overwrite the position on its next
    // step.
    for (ZlvRoute *route : std::as_const(m_routes))
        route->setGeometry(rect());
}

bool ZlvNavigator::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() != Qt::BackButton)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // Only the root navigator of the window the event is for answers it.
    if (!widget || widget->window() != window() || of(this))
        return false;
    if (!handleBackRequest())
        return false;
    // Qt offers a press that is not accepted to the parent widget next, where it would pass this
    // filter again and could pop a second route.
    event->accept();
    return true;
}
