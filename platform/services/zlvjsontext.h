#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// JSON as the console lines and the URI parameters write it.
class ZlvJsonText final {
public:
    // One line without blanks between the parts; bytes that are not UTF-8 become U+FFFD.
    [[nodiscard]] static QString compact(const nlohmann::ordered_json &value);
};
