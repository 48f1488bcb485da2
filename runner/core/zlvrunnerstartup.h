#pragma once

#include "platform/plugin/zlvengine.h"
#include "runner/core/zlvplugintable.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

// Registers one native service (window manager, media player layer) with the engine.
using ZlvServiceInstaller = std::function<void(ZlvEngine &engine)>;

struct ZlvRunnerOptions {
    QString pluginFolder;
    std::vector<ZlvServiceInstaller> services;
    std::span<const ZlvPluginTableEntry> plugins = ZlvPluginTable::entries();
};

// The runner's start-up before the program's entry is called.
class ZlvRunnerStartup final {
public:
    // bin/plugins beside the runner.
    [[nodiscard]] static QString defaultPluginFolder();
    // Registers the native services in order, then the plug-in libraries; returns how many plug-in
    // libraries were registered.
    static int start(ZlvEngine &engine, const ZlvRunnerOptions &options);
};
