#pragma once

// The base of plug-in objects: the engine's registrar owns them through it and destroys them at
// shutdown, with the code of the plug-in's own library.
class ZlvPlugin {
public:
    ZlvPlugin() = default;
    virtual ~ZlvPlugin() = default;
    ZlvPlugin(const ZlvPlugin &) = delete;
    ZlvPlugin &operator=(const ZlvPlugin &) = delete;
};
