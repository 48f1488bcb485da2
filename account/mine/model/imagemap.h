#pragma once

#include "platform/core/zlvjson.h"

#include <optional>

// A block's image map: the pages use none of its contents, so it holds nothing and writes an
// empty object.
struct ImageMap {
    bool operator==(const ImageMap &other) const = default;

    [[nodiscard]] static std::optional<ImageMap> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
