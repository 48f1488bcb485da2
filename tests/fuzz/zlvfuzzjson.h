#pragma once

#include "platform/services/zlvjsontext.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The fuzz input read as JSON text, as the program reads answers; nothing for anything else.
inline std::optional<ZlvJson> zlvFuzzJson(const std::uint8_t *data, std::size_t size) {
    return ZlvJsonText::parse(std::string_view(reinterpret_cast<const char *>(data), size));
}
