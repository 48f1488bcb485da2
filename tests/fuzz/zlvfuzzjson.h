#pragma once

// What the fuzz targets share: the input read as JSON the way the program reads JSON, and a check
// that stops the run (a crash is what the fuzzer and the replay test notice).
#include "platform/services/zlvjsontext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

inline std::string_view zlvFuzzText(const std::uint8_t *data, std::size_t size) {
    return {reinterpret_cast<const char *>(data), size};
}

inline std::optional<ZlvJson> zlvFuzzJson(const std::uint8_t *data, std::size_t size) {
    return ZlvJsonText::parse(zlvFuzzText(data, size));
}

#define ZLV_FUZZ_CHECK(condition)                                                                            \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);         \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// Reads the value as a Record, and each element of it when it is an array (answers hold lists of
// records); a record that reads is written and printed, as the pages would.
template <class Record> void zlvFuzzRecord(const ZlvJson &json) {
    const auto readOne = [](const ZlvJson &value) {
        if (const auto record = Record::fromJson(value))
            (void)ZlvJsonText::compact(record->toJson());
    };
    readOne(json);
    if (json.is_array()) {
        for (const ZlvJson &element : json)
            readOne(element);
    }
}
