#pragma once

#include "platform/core/zlvjson.h"

#include <optional>
#include <string>

// The text of one scalar JSON value, as the signature, the query and the record readers write it.
class ZlvScalarText final {
public:
    // A text unchanged, true/false, an integer in decimal, a real as ZlvNumberText::real writes
    // it; nullopt for null, a list or a map, which each caller writes its own way.
    [[nodiscard]] static std::optional<std::string> of(const ZlvJson &value);
};
