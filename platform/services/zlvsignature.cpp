/*
 * Writes a parameter map as text in one recursive pass and hashes that text with the salt
 * appended. Nested maps and lists all add to the same string, in the order the map yields its
 * entries, so a different order gives a different signature.
 */
#include "platform/services/zlvsignature.h"

#include "platform/services/zlvmd5.h"
#include "platform/services/zlvscalartext.h"

namespace {
// Declared ahead because appendMap and appendValue call each other.
void appendValue(std::string &out, const ZlvJson &value);

void appendMap(std::string &out, const ZlvJson &map) {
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

void appendValue(std::string &out, const ZlvJson &value) {
    // Scalars end here; the switch below deals with maps and lists, and null falls to its default.
    if (const std::optional<std::string> text = ZlvScalarText::of(value)) {
        out += *text;
        return;
    }
    switch (value.type()) {
    case ZlvJson::value_t::object:
        appendMap(out, value);
        break;
    case ZlvJson::value_t::array: {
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

// The map {"a":1,"b":[true,null]} gives "{a: 1, b: [true, null]}".
QString ZlvSignature::parameterText(const ZlvJson &params) {
    if (!params.is_object())
        return QStringLiteral("{}");
    std::string out;
    appendMap(out, params);
    return QString::fromStdString(out);
}

QString ZlvSignature::sign(const ZlvJson &params, const QString &salt) {
    return ZlvMd5::hex(parameterText(params) + salt);
}
