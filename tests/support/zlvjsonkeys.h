#pragma once

#include "platform/core/zlvjson.h"

#include <string>
#include <vector>

// The keys of a written record, in the order the writer put them.
inline std::vector<std::string> zlvJsonKeys(const ZlvJson &object) {
    std::vector<std::string> keys;
    for (const auto &[key, value] : object.items())
        keys.push_back(key);
    return keys;
}
