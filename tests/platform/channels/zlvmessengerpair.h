#pragma once

#include "platform/channels/zlvinprocessmessenger.h"

// The two joined ends of an in-process messenger: the program's and the native one.
struct ZlvMessengerPair {
    ZlvMessengerPair() { ZlvInProcessMessenger::connect(program, native); }

    ZlvInProcessMessenger program;
    ZlvInProcessMessenger native;
};
