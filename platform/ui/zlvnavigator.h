#pragma once

#include "platform/ui/zlvdialogoptions.h"
#include "platform/ui/zlvroutetable.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class ZlvRoute;

// A stack of route pages. Every route fills the navigator; routes below the top page stay alive
// (hidden) so they keep their state, and dialogs leave the page below them visible.
//
// Names resolve in this order: "/" to the home page, the route table (read at push time, so
// later registrations are seen), then the route generator. A name that none of them knows is
// written to the console and ignored.
class ZlvNavigator final : public QWidget {
    Q_OBJECT
public:
    explicit ZlvNavigator(QWidget *parent = nullptr);
    ~ZlvNavigator() override;

    [[nodiscard]] static QString defaultRouteName();

    // The nearest navigator above `widget` (a navigator passed in finds the one enclosing it).
    [[nodiscard]] static ZlvNavigator *of(QWidget *widget);
    // The outermost navigator of `widget` and its ancestors.
    [[nodiscard]] static ZlvNavigator *root(QWidget *widget);

    // A live table owned by the caller; it must outlive the navigator.
    void setRouteTable(const ZlvRouteTable *table);
    void setRouteLookup(ZlvRouteLookup lookup);
    // The page of the default route "/".
    void setHome(ZlvPageBuilder home);
    void setRouteGenerator(ZlvRouteGenerator generator);
    // Used for pages from the home builder and the route table (the generator brings its own).
    void setNamedRouteTransition(const ZlvRouteTransition &transition);
    [[nodiscard]] const ZlvRouteTransition &namedRouteTransition() const { return m_namedTransition; }

    // Builds the first route, without a transition. A name that cannot be resolved falls back
    // to "/". Does nothing once the navigator holds a route.
    void start(const QString &initialRoute = defaultRouteName());

    // Each returns the new route, or nullptr when nothing was pushed.
    ZlvRoute *pushNamed(const QString &name, const ZlvRouteArguments &arguments = {},
                        ZlvRouteCallback onPopped = {});
    ZlvRoute *push(ZlvPageBuilder builder, const ZlvRouteSettings &settings = {},
                   const ZlvRouteTransition &transition = ZlvRouteTransition::slideFromRight(),
                   ZlvRouteCallback onPopped = {});
    // Replaces the current route; the replaced route's callback receives `result`.
    ZlvRoute *pushReplacementNamed(const QString &name, const ZlvRouteArguments &arguments = {},
                                   const ZlvRouteArguments &result = {}, ZlvRouteCallback onPopped = {});
    // A dialog over this navigator (use showDialog for one over the whole window).
    ZlvRoute *pushDialog(ZlvPageBuilder builder, const ZlvDialogOptions &options = {},
                         ZlvRouteCallback onClosed = {});
    // A dialog on the root navigator of `context`.
    static ZlvRoute *showDialog(QWidget *context, ZlvPageBuilder builder,
                                const ZlvDialogOptions &options = {}, ZlvRouteCallback onClosed = {});

    [[nodiscard]] bool canPop() const { return m_routes.size() > 1; }
    // Pops the current route with `result`. The first route is never popped.
    bool pop(const ZlvRouteArguments &result = {});
    // A back request: asks the current route's will-pop handlers, then pops when it can (a dialog
    // that its barrier cannot dismiss stays). True when the request was taken, popped or not.
    bool maybePop(const ZlvRouteArguments &result = {});
    // Pops until the current route has this name, or until the first route.
    void popUntil(const QString &name);
    void popUntilFirst();
    // Takes `route` off the stack wherever it is (the current one leaves with its transition).
    bool removeRoute(ZlvRoute *route, const ZlvRouteArguments &result = {});
    // Takes the route that holds `widget` off its navigator: a dialog closes itself this way, and
    // never what lies on top of it. False when that route has already left.
    static bool closeRouteOf(QWidget *widget, const ZlvRouteArguments &result = {});

    // Esc and the mouse's back button: a back request on the innermost navigator shown in
    // the current route that can take it, else on this one.
    bool handleBackRequest();

    [[nodiscard]] int depth() const { return int(m_routes.size()); }
    [[nodiscard]] ZlvRoute *currentRoute() const {
        return m_routes.isEmpty() ? nullptr : m_routes.constLast();
    }
    [[nodiscard]] const QList<ZlvRoute *> &routes() const { return m_routes; }

Q_SIGNALS:
    void routesChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] std::optional<ZlvGeneratedRoute> resolve(const ZlvRouteSettings &settings) const;
    ZlvRoute *build(const ZlvPageBuilder &builder, const ZlvRouteSettings &settings,
                    const ZlvRouteTransition &transition, const ZlvDialogOptions *dialog);
    void enter(ZlvRoute *route, bool animate, std::function<void()> entered = {});
    void leave(ZlvRoute *route, const ZlvRouteArguments &result, bool animate);
    void runTransition(ZlvRoute *route, bool entering, std::function<void()> done);
    void settle(ZlvRoute *route);
    void updateCoveredRoutes();
    void dropLeaving(ZlvRoute *route);
    [[nodiscard]] ZlvNavigator *backTarget();
    void reportUnknown(const QString &name) const;

    const ZlvRouteTable *m_table = nullptr;
    ZlvRouteLookup m_lookup;
    ZlvPageBuilder m_home;
    ZlvRouteGenerator m_generator;
    // Pages opened by name fade in unless the program says otherwise.
    ZlvRouteTransition m_namedTransition = ZlvRouteTransition::fade();
    QList<ZlvRoute *> m_routes;
    // Popped or replaced routes still showing their exit.
    QList<QPointer<ZlvRoute>> m_leaving;
};
