#pragma once

#include "platform/ui/zlvwindowevent.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// The program's top-level window as the window manager sees it: wait until it is up, ask and
// change whether it is maximised, hear about its state changes.
class ZlvWindowManager final : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static ZlvWindowManager &instance();
    // Test-only.
    static void resetForTesting();

    // The program's window; also what ZlvWindow measures.
    void setWindow(QWidget *window);
    [[nodiscard]] QWidget *window() const { return m_window; }

    // Calls `done` on a later turn of the event loop once the window has been shown (at once
    // when it already is). A context that dies first cancels the call.
    void ensureInitialized(std::function<void()> done, QObject *context = nullptr);
    [[nodiscard]] bool isInitialized() const;

    [[nodiscard]] bool isMaximized() const;
    void maximize();
    void unmaximize();

    // Every window event goes to `listener` until `context` dies or is removed.
    void addListener(QObject *context, std::function<void(ZlvWindowEvent)> listener);
    void removeListener(QObject *context);

Q_SIGNALS:
    void windowEvent(ZlvWindowEvent event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Waiter {
        QPointer<QObject> context;
        bool hasContext = false;
        std::function<void()> done;
    };

    ZlvWindowManager() = default;
    void releaseWaiters();
    void stateChanged(Qt::WindowStates before, Qt::WindowStates now);

    QPointer<QWidget> m_window;
    std::vector<Waiter> m_waiters;
};
