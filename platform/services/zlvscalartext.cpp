/*
 * Picks the writer by the type the JSON value stores, so the integer 12 gives "12" and the real
 * 12.0 gives "12.0".
 */
#include "platform/services/zlvscalartext.h"

#include "platform/services/zlvnumbertext.h"

std::optional<std::string> ZlvScalarText::of(const ZlvJson &value) {
    switch (value.type()) {
    case ZlvJson::value_t::string:
        return value.get_ref<const std::string &>();
    case ZlvJson::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case ZlvJson::value_t::number_integer:
        return ZlvNumberText::integer(value.get<std::int64_t>());
    // Unsigned values have their own case because those above the int64 maximum would not survive
    // being read as std::int64_t.
    case ZlvJson::value_t::number_unsigned:
        return ZlvNumberText::unsignedInteger(value.get<std::uint64_t>());
    case ZlvJson::value_t::number_float:
        return ZlvNumberText::real(value.get<double>());
    default:
        return std::nullopt;
    }
}
