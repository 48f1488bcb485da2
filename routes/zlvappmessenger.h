#pragma once

#include <memory>

class ZlvBinaryMessenger;

// The messenger the app channels live on: the engine's, handed over by the program entry (tests
// hand their own). Null until set, and again once that messenger is destroyed.
class ZLVAppMessenger final {
public:
    ZLVAppMessenger() = delete;

    [[nodiscard]] static ZlvBinaryMessenger *messenger();
    static void setMessenger(ZlvBinaryMessenger *messenger);
};
