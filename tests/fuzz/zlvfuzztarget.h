#pragma once

// One reader entry point, two builds:
// - with ZLV_FUZZ_LIBFUZZER defined (scripts/fuzz.sh, clang), the body is the libFuzzer entry of a
//   fuzzer executable made of this one file;
// - otherwise (the ordinary test build) it registers under its name, and the replay test runs every
//   file of tests/fuzz/corpus/<name>/ through it. Tests may call it by name too.
//
//   ZLV_FUZZ_TARGET(hex_color) {
//       HexColor::fromText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
//   }
//
// The body sees `data` and `size`; it must never crash, leak or hang on any input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using ZlvFuzzEntry = void (*)(const std::uint8_t *data, std::size_t size);

#ifdef ZLV_FUZZ_LIBFUZZER
#define ZLV_FUZZ_TARGET(name)                                                                                \
    static void zlvFuzzBody_##name(const std::uint8_t *data, std::size_t size);                              \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {                      \
        zlvFuzzBody_##name(data, size);                                                                      \
        return 0;                                                                                            \
    }                                                                                                        \
    static void zlvFuzzBody_##name(const std::uint8_t *data, std::size_t size)
#else
namespace zlvfuzz {
bool registerTarget(const char *name, ZlvFuzzEntry entry);
// The registered entry of that name, or nullptr.
ZlvFuzzEntry target(const std::string &name);
std::vector<std::string> targetNames();
// Runs one input given as bytes.
void run(const std::string &name, const std::string &bytes);
} // namespace zlvfuzz

#define ZLV_FUZZ_TARGET(name)                                                                                \
    static void zlvFuzzBody_##name(const std::uint8_t *data, std::size_t size);                              \
    [[maybe_unused]] static const bool zlvFuzzRegistered_##name =                                            \
        zlvfuzz::registerTarget(#name, &zlvFuzzBody_##name);                                                 \
    static void zlvFuzzBody_##name(const std::uint8_t *data, std::size_t size)
#endif
