#pragma once

#include <cstdint>
#include <string>

// Numbers written the way the records and the request signature write them: integers in decimal,
// reals in the shortest form that reads back to the same double.
//
// A real is written in positional form when 1e-6 <= |value| < 1e21 (or it is zero), with ".0" when
// it is integral: 12.0 -> "12.0", 0.1 -> "0.1", -0.0 -> "-0.0", 123456789012345680000.0 ->
// "123456789012345680000.0", 0.000001 -> "0.000001". Outside that range it is written as the
// shortest digits with an exponent that has a sign and no leading zeros: 1e21 -> "1e+21",
// 1.5e-7 -> "1.5e-7", 5e-324 -> "5e-324", 1.7976931348623157e308 -> "1.7976931348623157e+308".
// Not-a-number and the infinities are "NaN", "Infinity" and "-Infinity".
class ZlvNumberText final {
public:
    [[nodiscard]] static std::string integer(std::int64_t value);
    [[nodiscard]] static std::string unsignedInteger(std::uint64_t value);
    [[nodiscard]] static std::string real(double value);
};
