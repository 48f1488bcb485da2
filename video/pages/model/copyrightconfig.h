#pragma once

#include <cstdint>

// The user's region for the copyright check, for the whole process: -1 until a region lookup
// yields one. It is never stored on disk.
class CopyrightConfig final {
public:
    static constexpr std::int64_t kUnknownRegion = -1;

    CopyrightConfig() = delete;

    [[nodiscard]] static std::int64_t regionId();
    static void setRegionId(std::int64_t regionId);
    // Test-only: back to -1.
    static void resetForTesting();
};
