#pragma once

#include "platform/core/zlvjson.h"

#include <QString>

#include <optional>
#include <string_view>

// JSON as the program reads it and as the console lines and the URI parameters write it.
class ZlvJsonText final {
public:
    // Arrays and objects nested deeper than this are refused: the readers, writers and console
    // lines walk values recursively, and a hostile text of a few kilobytes could nest deep enough
    // to overflow the stack.
    static constexpr int kMaxDepth = 128;

    // The one way the program reads JSON text: nothing (never an exception) when the text is not
    // JSON or nests deeper than kMaxDepth.
    [[nodiscard]] static std::optional<ZlvJson> parse(std::string_view text);
    // Whether parse would read the text, found without building the value.
    [[nodiscard]] static bool accepts(std::string_view text);
    // One line without blanks between the parts; bytes that are not UTF-8 become U+FFFD.
    [[nodiscard]] static QString compact(const ZlvJson &value);
};
