#pragma once

// The top-level window the runner gives the program at a first start on this display: the window
// of the runner's window-manager service, sized and placed by the runner, not shown yet. The
// returned pointer keeps the service (and so the window) alive.
#include "platform/plugin/zlvengine.h"
#include "platform/plugin/zlvhostservices.h"
#include "runner/core/zlvrunnerservices.h"

#include <QWidget>

#include <memory>

namespace zlv::test {

inline std::shared_ptr<QWidget> runnerWindow() {
    ZlvEngine engine;
    for (const ZlvServiceInstaller &install : ZlvRunnerServices::installers())
        install(engine);
    const auto host = engine.serviceAs<ZlvHostWindow>(QString::fromLatin1(ZlvEngine::kWindowManagerService));
    if (!host || !host->window)
        return nullptr;
    return std::shared_ptr<QWidget>(host, host->window);
}

} // namespace zlv::test
