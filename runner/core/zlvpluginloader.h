#pragma once

#include "platform/plugin/zlvengine.h"
#include "runner/core/zlvplugintable.h"

#include <QString>

#include <span>

// Loads plug-in libraries from a folder and calls each one's registration function once.
class ZlvPluginLoader final {
public:
    // Every library of the table that is found in `folder` and exports its function; the others are
    // written to the console and skipped. Returns how many were registered.
    static int loadAll(ZlvEngine &engine, const QString &folder,
                       std::span<const ZlvPluginTableEntry> table = ZlvPluginTable::entries());
    // One library; false (and a console line) when it is missing or lacks its function.
    static bool load(ZlvEngine &engine, const QString &folder, const ZlvPluginTableEntry &entry);
};
