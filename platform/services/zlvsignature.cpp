#include "platform/services/zlvsignature.h"

#include "platform/services/zlvmd5.h"
#include "platform/services/zlvscalartext.h"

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
    if (const std::optional<std::string> text = ZlvScalarText::of(value)) {
        out += *text;
        return;
    }
    switch (value.type()) {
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
    default:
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
