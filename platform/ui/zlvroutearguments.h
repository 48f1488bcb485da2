#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <any>

// What travels with a route: the arguments a page reads and the result a popped route hands back.
// Most pages take a JSON map; typed records (a list of medals, say) travel in `value`.
struct ZlvRouteArguments {
    ZlvRouteArguments() = default;
    // Implicit so that `pushNamed(name, json)` reads naturally.
    ZlvRouteArguments(ZlvJson json);
    [[nodiscard]] static ZlvRouteArguments fromValue(std::any value);

    // Neither JSON nor a typed value: the "no arguments" / "closed without a result" case.
    [[nodiscard]] bool isEmpty() const { return json.is_null() && !value.has_value(); }
    [[nodiscard]] bool isMap() const { return json.is_object(); }
    // The typed value when it holds a T, else nullptr.
    template <class T> [[nodiscard]] const T *valueAs() const { return std::any_cast<T>(&value); }
    // For console lines: the JSON text, a marker for a typed value, or "null".
    [[nodiscard]] QString toDebugText() const;

    ZlvJson json;
    std::any value;
};
