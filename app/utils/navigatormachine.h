#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class ZlvNavigator;

// Lets the home screen's top bar and tab column reach the nested navigator of the right pane:
// a widget inside that navigator, the top bar's back-state callback and the page states.
class NavigatorMachine final {
public:
    using BackStateCallback = std::function<void(bool canGoBack)>;

    [[nodiscard]] static NavigatorMachine &sharedInstance();
    static void resetForTesting();

    [[nodiscard]] const BackStateCallback &backStateCallback() const { return m_backStateCallback; }
    void setBackStateCallback(BackStateCallback callback) { m_backStateCallback = std::move(callback); }
    // Guarded: null once the widget is gone.
    [[nodiscard]] QWidget *navigatorContext() const { return m_navigatorContext; }
    void setNavigatorContext(QWidget *context) { m_navigatorContext = context; }
    // The navigator around the context; null without one.
    [[nodiscard]] ZlvNavigator *navigator() const;
    [[nodiscard]] QList<QPointer<QWidget>> &pageStates() { return m_pageStates; }

    // Pops the pane's top page when it can; back at its first page, tells the top bar (false)
    // and clears the page states.
    void pop();

private:
    NavigatorMachine() = default;

    BackStateCallback m_backStateCallback;
    QPointer<QWidget> m_navigatorContext;
    QList<QPointer<QWidget>> m_pageStates;
};
