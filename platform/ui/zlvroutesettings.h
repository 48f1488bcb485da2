#pragma once

#include "platform/ui/zlvroutearguments.h"

#include <QString>

// The name a route was opened with (empty for routes pushed as a page) and its arguments.
struct ZlvRouteSettings {
    QString name;
    ZlvRouteArguments arguments;
};
