/*
 * Chooses one of two control sets from the theme platform, once, at construction, and stretches it
 * over the whole widget at every resize; a later platform change does not replace it.
 */
#include "video/pages/widget/player/adaptivecontrols.h"

#include "platform/core/zlvthemeplatform.h"
#include "video/pages/widget/player/materialcontrols.h"
#include "video/pages/widget/player/materialdesktopcontrols.h"

namespace {

PavrikControls *controlsFor(QWidget *parent) {
    if (ZlvThemePlatform::isDesktop())
        return new MaterialDesktopControls(parent);
    return new MaterialControls(parent);
}

} // namespace

AdaptiveControls::AdaptiveControls(QWidget *parent)
    : QWidget(parent)
    , m_controls(controlsFor(this)) {}

void AdaptiveControls::resizeEvent(QResizeEvent *) {
    m_controls->setGeometry(rect());
}
