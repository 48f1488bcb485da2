#include "platform/services/zlvsignature.h"

#include "platform/services/zlvmd5.h"
#include "platform/services/zlvnumbertext.h"

namespace {
void appendValue(std::string &out, const nlohmann::ordered_json &value);

void appendMap(std::string &out, const nlohmann::ordered_json &map) {
    out += '{';
    bool first = true;
    for (const auto &[key, item] : map.items()) {
        if (!first)
            out += ", ";
        first = false;
        out += key;
        out += ": ";
        appendValue(out, item);
    }
    out += '}';
}

void appendValue(std::string &out, const nlohmann::ordered_json &value) {
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::string:
        out += value.get_ref<const std::string &>();
        break;
    case nlohmann::ordered_json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        break;
    case nlohmann::ordered_json::value_t::number_integer:
        out += ZlvNumberText::integer(value.get<std::int64_t>());
        break;
    case nlohmann::ordered_json::value_t::number_unsigned:
        out += ZlvNumberText::unsignedInteger(value.get<std::uint64_t>());
        break;
    case nlohmann::ordered_json::value_t::number_float:
        out += ZlvNumberText::real(value.get<double>());
        break;
    case nlohmann::ordered_json::value_t::object:
        appendMap(out, value);
        break;
    case nlohmann::ordered_json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto &item : value) {
            if (!first)
                out += ", ";
            first = false;
            appendValue(out, item);
        }
        out += ']';
        break;
    }
    case nlohmann::ordered_json::value_t::null:
    case nlohmann::ordered_json::value_t::discarded:
    case nlohmann::ordered_json::value_t::binary:
        out += "null";
        break;
    }
}
} // namespace

QString ZlvSignature::parameterText(const nlohmann::ordered_json &params) {
    if (!params.is_object())
        return QStringLiteral("{}");
    std::string out;
    appendMap(out, params);
    return QString::fromStdString(out);
}

QString ZlvSignature::sign(const nlohmann::ordered_json &params, const QString &salt) {
    return ZlvMd5::hex(parameterText(params) + salt);
}
