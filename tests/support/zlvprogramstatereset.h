#pragma once

// Forgets what a whole program started in process left behind (routes, channels, message centre,
// window, navigator, location), so the next test starts it afresh.
#include "account/mine/viewmodel/zelvomineroute.h"
#include "app/utils/navigatormachine.h"
#include "app/utils/zlvmainroutes.h"
#include "platform/ui/zlvwindow.h"
#include "platform/ui/zlvwindowmanager.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvroutes.h"
#include "uikit/utils/zlvlocationmanager.h"
#include "uikit/utils/zlvorvexmessagecenter.h"
#include "video/zelvovideoroute.h"

namespace zlv::test {

inline void resetProgramState() {
    ZELVOVideoRoute::resetForTesting();
    ZLVMainRoutes::resetForTesting();
    ZELVOMineRoute::resetForTesting();
    ZLVRoutes::resetForTesting();
    ZLVMethodChannel::resetForTesting();
    ZLVOrvexMessageCenter::resetForTesting();
    NavigatorMachine::resetForTesting();
    ZlvWindowManager::resetForTesting();
    ZlvWindow::resetForTesting();
    ZLVLocationManager::resetForTesting();
}

} // namespace zlv::test
