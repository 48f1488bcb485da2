#pragma once

#include "account/medal/model/medal.h"

#include <cstdint>
#include <memory>

// What the medal pages hand to the native side about one medal.
class MedalMessage final {
public:
    static constexpr std::int64_t kMedalType = 101;

    // {"type": type, "body": the medal}; "body" left out without a medal.
    [[nodiscard]] ZlvJson toJson() const;

    std::int64_t type = kMedalType;
    std::shared_ptr<const Medal> body;
};
