#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

// A JSON number as it came: an integer stays an integer and a decimal stays a decimal, so that a
// count sent as 150.0 is shown and written back as 150.0, not as 150.
class ZlvNumber final {
public:
    ZlvNumber() = default;
    [[nodiscard]] static ZlvNumber integer(std::int64_t value) { return ZlvNumber(value); }
    [[nodiscard]] static ZlvNumber decimal(double value) { return ZlvNumber(value); }
    // Any JSON number (an unsigned one beyond the integer range becomes a decimal); nothing otherwise.
    [[nodiscard]] static std::optional<ZlvNumber> fromJson(const ZlvJson &value);

    [[nodiscard]] bool isInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    [[nodiscard]] double toDouble() const;
    // The whole part, the fraction cut off; decimals beyond the integer range are clamped to it and
    // not-a-number gives 0.
    [[nodiscard]] std::int64_t toInteger() const;
    // An integer in decimal, a decimal in its shortest form with at least one decimal ("150.0").
    [[nodiscard]] QString text() const;
    [[nodiscard]] ZlvJson toJson() const;

    bool operator==(const ZlvNumber &other) const = default;

private:
    explicit ZlvNumber(std::int64_t value)
        : m_value(value) {}
    explicit ZlvNumber(double value)
        : m_value(value) {}

    std::variant<std::int64_t, double> m_value = std::int64_t{0};
};
