#pragma once

#include "runner/core/zlvrunnerstartup.h"

#include <vector>

// The native services the runner registers with the engine before the plug-ins, in this order.
class ZlvRunnerServices final {
public:
    [[nodiscard]] static std::vector<ZlvServiceInstaller> installers();
};
