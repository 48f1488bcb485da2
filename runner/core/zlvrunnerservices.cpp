#include "runner/core/zlvrunnerservices.h"

std::vector<ZlvServiceInstaller> ZlvRunnerServices::installers() {
    // The window manager and the media player layer join this list, each as
    // engine.setService(ZlvEngine::k...Service, ...).
    return {};
}
