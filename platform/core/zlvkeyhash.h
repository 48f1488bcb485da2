#pragma once

#include <cstdint>
#include <string_view>

// The hash of a JSON object key. Keys come from the service, so the hash is keyed with a secret
// drawn once per process (SipHash-1-3): a server cannot pick keys that all land in one bucket.
class ZlvKeyHash final {
public:
    [[nodiscard]] static std::uint64_t of(std::string_view key) noexcept;
};
