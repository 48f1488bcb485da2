#pragma once

#include "account/medal/model/medal.h"

#include <optional>

// The answer of the medal wall: {"medals": [...]}, plain JSON without an envelope.
class MedalModel final {
public:
    // Nothing when the answer is not an object, "medals" is not an array, or one medal is unreadable.
    // Without "medals" (or null) the model has no list.
    [[nodiscard]] static std::optional<MedalModel> fromJson(const ZlvJson &json);
    // "medals" only when the list is present; an empty object otherwise.
    [[nodiscard]] ZlvJson toJson() const;

    std::optional<MedalList> medals;
};
