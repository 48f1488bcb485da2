#pragma once

#include "tools/screenshots/lib/zlvscreenshot.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class MyApp;
class QAbstractScrollArea;
class QTimer;
class QWidget;

// Takes one shot in the running program: waits for the home screen's tabs, does the shot's action
// as a user would, waits until nothing loads any more, scrolls to the end when asked, and saves a
// picture of the window. Polls on the event loop; `finished` gets 0 on success.
class ZlvScreenShotDriver final : public QObject {
    Q_OBJECT
public:
    ZlvScreenShotDriver(ZlvScreenShot shot, QString folder, std::function<void(int)> finished,
                        QObject *parent = nullptr);

    // Starts on the frame that the start-up built inside `window`.
    void start(MyApp *frame, QWidget *window);

    // Whether anything in `window` still loads: a loading indicator or a visible picture.
    [[nodiscard]] static bool isLoading(const QWidget *window);
    // The list the user would scroll: the largest visible scroll area that can scroll down.
    [[nodiscard]] static QAbstractScrollArea *mainList(const QWidget *window);
    // The text a label, elided label or button shows; empty for other widgets.
    [[nodiscard]] static QString shownText(const QWidget *widget);

private:
    enum class Step { tabs, act, click, settle, scroll, settleAfterScroll, save };

    void poll();
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool act(QString *error);
    // Clicks the home tab of `title`; false when there is none.
    bool clickTab(const QString &title);
    // Clicks what shows the click action's text on the tab page once it shows, turning the wheel
    // until it is in view; false while it is not there yet.
    bool clickText();
    // Maximises the window by the player's full-screen button, or through the window manager on
    // pages without a player; stands in for a display without a window manager.
    void maximize();
    // What the driver still waits for in its present step, for the give-up message.
    [[nodiscard]] QString waitedFor() const;
    void scrollToEnd();
    void finish(int code, const QString &message = {});

    ZlvScreenShot m_shot;
    QString m_folder;
    std::function<void(int)> m_finished;
    QPointer<MyApp> m_frame;
    QPointer<QWidget> m_window;
    QTimer *m_timer = nullptr;
    Step m_step = Step::tabs;
    int m_waited = 0; // polls in this step
    int m_quiet = 0;  // polls in a row without loading
    bool m_maximizeDone = false;
    int m_lastEnd = -1; // the list's end at the last scroll
};
