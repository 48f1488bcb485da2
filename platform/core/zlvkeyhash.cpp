/*
 * Computes a keyed 64-bit hash of a text: the process secret seeds four state words, each
 * eight-byte block is absorbed with one round, and three closing rounds mix the result. The values
 * differ between processes, so they must not be stored or compared across runs.
 */
#include "platform/core/zlvkeyhash.h"

#include <random>

namespace {
struct Secret {
    std::uint64_t k0;
    std::uint64_t k1;
};

const Secret &secret() {
    // A static local is initialised once even when several threads ask for the first hash
    // together.
    static const Secret keys = [] {
        std::random_device device;
        const auto word = [&device] { return (std::uint64_t(device()) << 32) ^ device(); };
        return Secret{word(), word()};
    }();
    return keys;
}

constexpr std::uint64_t rotl(std::uint64_t x, int b) {
    return (x << b) | (x >> (64 - b));
}

struct State {
    std::uint64_t v0, v1, v2, v3;

    void round() {
        v0 += v1;
        v1 = rotl(v1, 13);
        v1 ^= v0;
        v0 = rotl(v0, 32);
        v2 += v3;
        v3 = rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotl(v1, 17);
        v1 ^= v2;
        v2 = rotl(v2, 32);
    }
    void absorb(std::uint64_t m) {
        v3 ^= m;
        round();
        v0 ^= m;
    }
};

std::uint64_t littleEndianWord(const unsigned char *p, std::size_t n) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < n; ++i)
        word |= std::uint64_t(p[i]) << (8 * i);
    return word;
}
} // namespace

std::uint64_t ZlvKeyHash::of(std::string_view key) noexcept {
    const Secret &k = secret();
    State s{k.k0 ^ 0x736f6d6570736575ULL, k.k1 ^ 0x646f72616e646f6dULL, k.k0 ^ 0x6c7967656e657261ULL,
            k.k1 ^ 0x7465646279746573ULL};
    const auto *bytes = reinterpret_cast<const unsigned char *>(key.data());
    const std::size_t whole = key.size() & ~std::size_t(7);
    for (std::size_t i = 0; i < whole; i += 8)
        s.absorb(littleEndianWord(bytes + i, 8));
    // The last block holds the 0 to 7 left-over bytes and, in its top byte, the length modulo 256:
    // "abc" gives 0x0300000000636261.
    s.absorb((std::uint64_t(key.size()) << 56) | littleEndianWord(bytes + whole, key.size() - whole));
    s.v2 ^= 0xff;
    s.round();
    s.round();
    s.round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}
