#pragma once

#include "platform/channels/zlvcodecvalue.h"

#include <QString>

// A call on a method channel: the method name and its (decoded) arguments.
struct ZlvMethodCall {
    QString method;
    ZlvCodecValue arguments;
};
