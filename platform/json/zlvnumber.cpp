/*
 * Converts a number between JSON, machine types and text by asking which alternative the variant
 * holds. The choice made in fromJson thus decides how text() and toJson() write it later.
 */
#include "platform/json/zlvnumber.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/services/zlvnumbertext.h"

#include <cmath>
#include <limits>

std::optional<ZlvNumber> ZlvNumber::fromJson(const ZlvJson &value) {
    if (!value.is_number())
        return std::nullopt;
    // An unsigned value above 9223372036854775807 is not an integer by this test and goes on to
    // the decimal form, which may round it.
    if (ZlvJsonReader::isInteger(value))
        return integer(value.get<std::int64_t>());
    return decimal(value.get<double>());
}

double ZlvNumber::toDouble() const {
    if (const auto *whole = std::get_if<std::int64_t>(&m_value))
        return static_cast<double>(*whole);
    return std::get<double>(m_value);
}

std::int64_t ZlvNumber::toInteger() const {
    if (const auto *whole = std::get_if<std::int64_t>(&m_value))
        return *whole;
    const double value = std::trunc(std::get<double>(m_value));
    // Tested first, since NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    // Strictly less, unlike the upper test: -2^63 itself fits into int64, 2^63 does not.
    if (value < -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

QString ZlvNumber::text() const {
    if (const auto *whole = std::get_if<std::int64_t>(&m_value))
        return QString::fromStdString(ZlvNumberText::integer(*whole));
    return QString::fromStdString(ZlvNumberText::real(std::get<double>(m_value)));
}

ZlvJson ZlvNumber::toJson() const {
    if (const auto *whole = std::get_if<std::int64_t>(&m_value))
        return *whole;
    return std::get<double>(m_value);
}
