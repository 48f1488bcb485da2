#include "platform/services/zlvscalartext.h"

#include "platform/services/zlvnumbertext.h"

std::optional<std::string> ZlvScalarText::of(const nlohmann::ordered_json &value) {
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::string:
        return value.get_ref<const std::string &>();
    case nlohmann::ordered_json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case nlohmann::ordered_json::value_t::number_integer:
        return ZlvNumberText::integer(value.get<std::int64_t>());
    case nlohmann::ordered_json::value_t::number_unsigned:
        return ZlvNumberText::unsignedInteger(value.get<std::uint64_t>());
    case nlohmann::ordered_json::value_t::number_float:
        return ZlvNumberText::real(value.get<double>());
    default:
        return std::nullopt;
    }
}
