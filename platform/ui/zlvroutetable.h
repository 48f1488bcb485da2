#pragma once

#include "platform/ui/zlvroutearguments.h"
#include "platform/ui/zlvroutesettings.h"
#include "platform/ui/zlvroutetransition.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>

class QWidget;

// Builds a route's page. `context` is the route the page will live in, so a page that is
// constructed with it as parent can read ZlvRoute::of(this) and ZlvNavigator::of(this) at once.
using ZlvPageBuilder = std::function<QWidget *(QWidget *context)>;
// The program's registry of named pages.
using ZlvRouteTable = std::map<QString, ZlvPageBuilder>;
// Looks a name up at push time; an empty builder means "not registered".
using ZlvRouteLookup = std::function<ZlvPageBuilder(const QString &name)>;
// Called with the route's result when it is popped (an empty result when closed without one).
using ZlvRouteCallback = std::function<void(const ZlvRouteArguments &result)>;

// What a navigator's route generator hands back for a name it knows.
struct ZlvGeneratedRoute {
    ZlvPageBuilder builder;
    ZlvRouteTransition transition;
};
using ZlvRouteGenerator = std::function<std::optional<ZlvGeneratedRoute>(const ZlvRouteSettings &settings)>;
