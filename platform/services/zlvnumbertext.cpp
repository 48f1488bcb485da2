/*
 * Turns integers and doubles into text. `real` settles the special values and zero first, then
 * takes the shortest digits from std::to_chars and lays them out itself, in positional form or
 * with an exponent.
 */
#include "platform/services/zlvnumbertext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

std::string ZlvNumberText::integer(std::int64_t value) {
    return std::to_string(value);
}

std::string ZlvNumberText::unsignedInteger(std::uint64_t value) {
    return std::to_string(value);
}

std::string ZlvNumberText::real(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // signbit also sees the sign of -0.0, which `value < 0` would miss.
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    std::string out = negative ? "-" : "";
    // Zero lies below 1e-6, so without this return it would take the exponent branch and come out
    // as "0e+0".
    if (magnitude == 0.0)
        return out + "0.0";

    // The shortest round-trip digits in scientific form, e.g. "1.2345e+20"; split into the digit
    // string and the decimal exponent of the first digit.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    if (result.ec != std::errc())
        return out + "0.0";
    const std::string scientific(buffer, result.ptr);
    const auto e = scientific.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (scientific[i] != '.')
            digits += scientific[i];
    }
    // atoi takes the sign and the leading zeros: "+20" gives 20, "-07" gives -7.
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    if (magnitude >= 1e21 || magnitude < 1e-6) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += '.' + digits.substr(1);
        out += exponent < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(exponent));
        return out;
    }
    const int pointAt = exponent + 1; // digits before the decimal point
    if (pointAt <= 0) {
        // 0.00012 has the digits "12" and exponent -4, so pointAt is -3 and three zeros follow
        // "0.".
        out += "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
        // 1200.0 has the digits "12" and pointAt 4, so two zeros fill up the integer part.
        out += digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0') + ".0";
    } else {
        // 12.5 has the digits "125" and pointAt 2, so the point goes after "12".
        out += digits.substr(0, static_cast<std::size_t>(pointAt)) + '.' +
               digits.substr(static_cast<std::size_t>(pointAt));
    }
    return out;
}
