#pragma once

#include "platform/services/zlvsystemchrome.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "video/pages/widget/player/pavrikcontroller.h"
#include "video/pages/widget/player/pavrikcontrollerprovider.h"

#include <QPointer>
#include <QWidget>

class PlayerNotifier;

// The phone player view: hands its controller and a shared show/hide notifier to the player
// below it, and opens or closes the full-screen page when the controller's full-screen flag
// changes. It never disposes the controller or its video.
class Pavrik final : public QWidget {
    Q_OBJECT
public:
    explicit Pavrik(PavrikController *controller, QWidget *parent = nullptr);
    ~Pavrik() override;

    [[nodiscard]] PavrikController *controller() const { return m_controller; }
    // A rebuild with another controller: the full-screen state carries over to it quietly.
    void setController(PavrikController *controller);
    [[nodiscard]] PlayerNotifier *notifier() const { return m_notifier; }
    [[nodiscard]] bool isControllerFullScreen() const;
    // Whether this view has the full-screen page open.
    [[nodiscard]] bool fullScreenShown() const { return _isFullScreen; }
    [[nodiscard]] ZlvRoute *fullScreenRoute() const { return m_fullScreenRoute; }

    // The orientations a video of this size is locked to in full screen.
    [[nodiscard]] static QList<ZlvDeviceOrientation> fullScreenOrientations(QSize videoSize);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void listener();
    void listenTo(PavrikController *controller);
    void _pushFullScreenWidget();
    void onEnterFullScreen();
    [[nodiscard]] QWidget *_fullScreenRoutePageBuilder(QWidget *route);
    // What leaving full screen gives back, however it was left.
    static void restoreSystemState();

    QPointer<PavrikController> m_controller;
    QMetaObject::Connection m_listening;
    bool _isFullScreen = false;
    PlayerNotifier *m_notifier;
    PavrikControllerProvider *m_provider;
    QPointer<PavrikControllerProvider> m_fullScreenProvider;
    QPointer<ZlvRoute> m_fullScreenRoute;
    QPointer<ZlvNavigator> m_fullScreenNavigator;
};
