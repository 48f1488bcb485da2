/*
 * Builds a window filled edge to edge by a navigator. The routes and the home page are set before
 * the navigator starts; the window is left hidden, for the caller to show.
 */
#include "bench/zlvbenchwindow.h"

#include "platform/ui/zlvnavigator.h"
#include "routes/zlvroutes.h"

#include <QVBoxLayout>

ZlvBenchWindow::ZlvBenchWindow(ZlvPageBuilder home)
    : m_window(std::make_unique<QWidget>()) {
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_navigator = new ZlvNavigator(m_window.get());
    layout->addWidget(m_navigator);
    m_navigator->setRouteTable(&ZLVRoutes::instance().routes());
    if (!home)
        home = [](QWidget *context) -> QWidget * { return new QWidget(context); };
    m_navigator->setHome(std::move(home));
    m_navigator->start();
    m_window->resize(1280, 800);
}
