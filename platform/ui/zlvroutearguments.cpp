/*
 * Builds route payloads from JSON or a typed std::any and renders them for the console.
 */
#include "platform/ui/zlvroutearguments.h"

#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvjsontext.h"

using namespace Qt::StringLiterals;

ZlvRouteArguments::ZlvRouteArguments(ZlvJson json)
    : json(std::move(json)) {}

ZlvRouteArguments ZlvRouteArguments::fromValue(std::any value) {
    ZlvRouteArguments arguments;
    arguments.value = std::move(value);
    return arguments;
}

QString ZlvRouteArguments::toDebugText() const {
    // JSON takes precedence when both are set; a typed value shows only as a marker, since
    // std::any cannot print its content.
    if (!json.is_null())
        return ZlvJsonText::compact(ZlvConsoleText::arguments(json));
    if (value.has_value())
        return u"<typed value>"_s;
    return u"null"_s;
}
