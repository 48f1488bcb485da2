#pragma once

#include "platform/channels/zlvcodecvalue.h"

#include <QString>

// An error on an event stream: an error event, or the reason a listen or cancel failed.
struct ZlvStreamError {
    QString code;
    QString message;
    ZlvCodecValue details;
};
