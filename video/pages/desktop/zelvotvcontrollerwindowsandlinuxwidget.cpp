/*
 * Holds the play address and the view model and leaves the playing to a state widget that fills
 * it. The state reads both back through a reference to this widget, so they are set before it is
 * created.
 */
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidget.h"

#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidgetstate.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZelvoTVControllerWindowsAndLinuxWidget::ZelvoTVControllerWindowsAndLinuxWidget(const QString &url,
                                                                               VideoDetailVM &viewModel,
                                                                               QWidget *parent)
    : QWidget(parent)
    , m_url(url)
    , m_viewModel(viewModel) {
    setObjectName(u"desktopPlayer"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_state = new ZelvoTVControllerWindowsAndLinuxWidgetState(*this);
    layout->addWidget(m_state);
    // The address is opened by build(), not by the state's constructor.
    m_state->build();
}

// Left to ~QWidget, the state would be deleted only after this class's own members were gone.
ZelvoTVControllerWindowsAndLinuxWidget::~ZelvoTVControllerWindowsAndLinuxWidget() {
    // The player goes before anything it could still report to.
    delete m_state;
}

void ZelvoTVControllerWindowsAndLinuxWidget::playAgainIfEnded() {
    m_state->playAgainIfEnded();
}

void ZelvoTVControllerWindowsAndLinuxWidget::setUrl(const QString &url) {
    if (url == m_url)
        return;
    // Stored before build(), which compares url() with the address it opened last.
    m_url = url;
    m_state->build();
}
