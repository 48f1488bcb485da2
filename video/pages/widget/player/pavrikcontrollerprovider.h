#pragma once

#include "video/pages/widget/player/pavrikcontroller.h"

#include <QPointer>
#include <QWidget>

// Hands a PavrikController to the views below it (PavrikController::of). Views that depend on it
// listen to controllerChanged, which fires only for a different controller instance.
class PavrikControllerProvider final : public QWidget {
    Q_OBJECT
public:
    explicit PavrikControllerProvider(PavrikController *controller, QWidget *parent = nullptr);

    [[nodiscard]] PavrikController *controller() const { return m_controller; }
    void setController(PavrikController *controller);
    // The one child, filling the provider.
    void setChild(QWidget *child);

Q_SIGNALS:
    void controllerChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<PavrikController> m_controller;
    QPointer<QWidget> m_child;
};
