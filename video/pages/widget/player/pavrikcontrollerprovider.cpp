/*
 * Keeps the current controller where views below can find it and stretches a single child over its
 * whole area.
 */
#include "video/pages/widget/player/pavrikcontrollerprovider.h"

#include "video/pages/widget/player/pavrikcontroller.h"

PavrikControllerProvider::PavrikControllerProvider(PavrikController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller) {}

void PavrikControllerProvider::setController(PavrikController *controller) {
    if (controller == m_controller)
        return;
    // Stored before the signal, because listeners look the controller up again through this
    // provider.
    m_controller = controller;
    Q_EMIT controllerChanged();
}

void PavrikControllerProvider::setChild(QWidget *child) {
    m_child = child;
    if (child) {
        child->setParent(this);
        child->setGeometry(rect());
        // Needed because Qt hides a widget when its parent changes.
        child->show();
    }
}

void PavrikControllerProvider::resizeEvent(QResizeEvent *) {
    if (m_child)
        m_child->setGeometry(rect());
}
