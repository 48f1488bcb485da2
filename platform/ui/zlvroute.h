#pragma once

#include "platform/ui/zlvdialogoptions.h"
#include "platform/ui/zlvroutetable.h"
#include "platform/ui/zlvtap.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractAnimation;
class QGridLayout;
class ZlvNavigator;

// One entry of a navigator's stack: the widget that holds a page (or a dialog above its barrier)
// together with the name and arguments it was opened with. Only ZlvNavigator creates routes.
class ZlvRoute final : public QWidget {
    Q_OBJECT
public:
    ~ZlvRoute() override;

    // The route whose page holds `widget` (the widget itself when it is a route), or nullptr.
    [[nodiscard]] static ZlvRoute *of(QWidget *widget);

    [[nodiscard]] const ZlvRouteSettings &settings() const { return m_settings; }
    [[nodiscard]] const QString &name() const { return m_settings.name; }
    [[nodiscard]] const ZlvRouteArguments &arguments() const { return m_settings.arguments; }
    [[nodiscard]] ZlvNavigator *navigator() const;
    [[nodiscard]] QWidget *page() const { return m_page; }
    [[nodiscard]] bool isDialog() const { return m_dialog; }
    // On the navigator's stack (false once popped, while the exit transition still runs).
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] bool isCurrent() const;
    [[nodiscard]] bool isFirst() const;

    // Back interception: before a back request pops this route every handler is asked; one that
    // answers false keeps the route. A handler lives as long as its context.
    void addWillPopHandler(QObject *context, std::function<bool()> handler);
    [[nodiscard]] bool hasWillPopHandlers() const;
    [[nodiscard]] bool willPop();

Q_SIGNALS:
    // Left the stack with this result (before the exit transition).
    void popped(const ZlvRouteArguments &result);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class ZlvNavigator;
    struct WillPopHandler {
        QPointer<QObject> context;
        std::function<bool()> handler;
    };

    ZlvRoute(ZlvNavigator *navigator, ZlvRouteSettings settings, const ZlvRouteTransition &transition);
    void makeDialog(const ZlvDialogOptions &options);
    void setPage(QWidget *page);
    void finish(const ZlvRouteArguments &result);
    [[nodiscard]] bool isAnimating() const;
    [[nodiscard]] bool outsideContent(const QPoint &pos) const;

    ZlvRouteSettings m_settings;
    ZlvRouteTransition m_transition;
    ZlvDialogOptions m_dialogOptions;
    QGridLayout *m_layout = nullptr;
    QPointer<QWidget> m_page;
    QPointer<QAbstractAnimation> m_animation;
    std::function<void()> m_transitionDone;
    ZlvRouteCallback m_onPopped;
    std::vector<WillPopHandler> m_willPop;
    bool m_dialog = false;
    bool m_finished = false;
    ZlvTap m_barrierTap;
};
