/*
 * Reads typed fields out of one JSON object, with a single failure flag shared by the rows. A row
 * first puts its output into a defined state, then asks lookup for the value, converts it and
 * calls fail when the kind does not fit. Once the flag is down lookup gives nothing, so later rows
 * leave only their defaults and the caller need test ok() just once, after the last row. Integers,
 * numbers and text forms also have static helpers that work without a reader.
 */
#include "platform/json/zlvjsonreader.h"

#include "platform/services/zlvscalartext.h"

#include <limits>

ZlvJsonReader::ZlvJsonReader(const ZlvJson &object)
    : m_object(object) {
    // The root has no key, so the failure is noted under an empty one: failedKey() is then ""
    // although ok() is false.
    if (!object.is_object())
        fail("");
}

const ZlvJson *ZlvJsonReader::lookup(const char *key, bool required) {
    // After a failure even a required key gives nullptr without a new failure, so rows treat it
    // like an absent value.
    if (!m_ok)
        return nullptr;
    const auto it = m_object.find(key);
    if (it == m_object.end() || it->is_null()) {
        if (required)
            fail(key);
        return nullptr;
    }
    return &*it;
}

void ZlvJsonReader::fail(const char *key) {
    // Keeps the first failing key; a later failure must not replace it.
    if (!m_ok)
        return;
    m_ok = false;
    m_failedKey = QString::fromUtf8(key);
}

// The parser stores non-negative integers as unsigned, so their range is tested before they are
// read as int64. 9223372036854775807 passes; 9223372036854775808 does not, since it would turn
// negative. A number such as 5.0 is a float to the parser and is refused.
bool ZlvJsonReader::isInteger(const ZlvJson &value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return value.is_number_integer();
}

std::optional<QString> ZlvJsonReader::optionalText(const ZlvJson &value, const char *key) {
    if (!value.is_object())
        return std::nullopt;
    const auto it = value.find(key);
    if (it == value.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// One key row of a scalar kind: the rule's fallback when missing or null, `convert` otherwise, which
// gives nothing for a value of another JSON kind (the whole reading then fails).
template <typename T, typename Convert>
void ZlvJsonReader::row(const char *key, T &out, const ZlvKeyRule<T> &rule, Convert convert) {
    // Set before the lookup, so that the output is defined on each path out, including a reading
    // that failed at an earlier row.
    out = rule.fallback;
    const ZlvJson *value = lookup(key, rule.required);
    if (!value)
        return;
    std::optional<T> converted = convert(*value);
    // The output still holds the fallback here; a value of the wrong kind fails the reading even
    // when the key is not required.
    if (!converted)
        return fail(key);
    out = std::move(*converted);
}

// One key row of a field that may stay absent: missing or null leave it empty.
template <typename T, typename Convert>
void ZlvJsonReader::optionalRow(const char *key, std::optional<T> &out, Convert convert) {
    out.reset();
    const Json *value = lookup(key, false);
    if (!value)
        return;
    // The empty result of a failed conversion goes straight into the output, so the field looks
    // absent and only ok() tells the two cases apart.
    out = convert(*value);
    if (!out)
        fail(key);
}

void ZlvJsonReader::text(const char *key, std::optional<QString> &out) {
    optionalRow(key, out, [](const Json &value) -> std::optional<QString> {
        if (!value.is_string())
            return std::nullopt;
        return QString::fromStdString(value.get<std::string>());
    });
}

void ZlvJsonReader::integer(const char *key, std::optional<std::int64_t> &out) {
    optionalRow(key, out, [](const Json &value) -> std::optional<std::int64_t> {
        if (!isInteger(value))
            return std::nullopt;
        return value.get<std::int64_t>();
    });
}

void ZlvJsonReader::number(const char *key, std::optional<ZlvNumber> &out) {
    // No integer test here: fromJson picks the form itself, and an integer beyond the int64 range
    // is taken as a decimal where the integer row would fail.
    optionalRow(key, out, [](const Json &value) { return ZlvNumber::fromJson(value); });
}

void ZlvJsonReader::flag(const char *key, std::optional<bool> &out) {
    optionalRow(key, out, [](const Json &value) -> std::optional<bool> {
        if (!value.is_boolean())
            return std::nullopt;
        return value.get<bool>();
    });
}

void ZlvJsonReader::text(const char *key, QString &out, const ZlvKeyRule<QString> &rule) {
    row(key, out, rule, [](const ZlvJson &value) -> std::optional<QString> {
        if (!value.is_string())
            return std::nullopt;
        return QString::fromStdString(value.get<std::string>());
    });
}

void ZlvJsonReader::integer(const char *key, std::int64_t &out, const ZlvKeyRule<std::int64_t> &rule) {
    row(key, out, rule, [](const ZlvJson &value) -> std::optional<std::int64_t> {
        if (!isInteger(value))
            return std::nullopt;
        return value.get<std::int64_t>();
    });
}

void ZlvJsonReader::decimal(const char *key, double &out, const ZlvKeyRule<double> &rule) {
    row(key, out, rule, [](const ZlvJson &value) -> std::optional<double> {
        // Integers are accepted and widened: both 5 and 5.0 give 5.0.
        if (!value.is_number())
            return std::nullopt;
        return value.get<double>();
    });
}

void ZlvJsonReader::real(const char *key, double &out, const ZlvKeyRule<double> &rule) {
    row(key, out, rule, [](const Json &value) -> std::optional<double> {
        if (!value.is_number_float())
            return std::nullopt;
        return value.get<double>();
    });
}

void ZlvJsonReader::flag(const char *key, bool &out, const ZlvKeyRule<bool> &rule) {
    row(key, out, rule, [](const ZlvJson &value) -> std::optional<bool> {
        if (!value.is_boolean())
            return std::nullopt;
        return value.get<bool>();
    });
}

void ZlvJsonReader::date(const char *key, ZlvDateTime &out, const ZlvKeyRule<ZlvDateTime> &rule) {
    row(key, out, rule, [](const ZlvJson &value) -> std::optional<ZlvDateTime> {
        if (!value.is_string())
            return std::nullopt;
        return ZlvIso8601::parse(QString::fromStdString(value.get<std::string>()));
    });
}

void ZlvJsonReader::any(const char *key, ZlvJson &out, const ZlvKeyRule<ZlvJson> &rule) {
    // There is no conversion that could refuse the value, so this row fails only through a
    // required key.
    out = rule.fallback;
    if (const ZlvJson *value = lookup(key, rule.required))
        out = *value;
}

void ZlvJsonReader::array(const char *key, Json &out, bool required) {
    out = Json::array();
    const Json *value = lookup(key, required);
    if (!value)
        return;
    if (!value->is_array())
        return fail(key);
    out = *value;
}

void ZlvJsonReader::anyAsIs(const char *key, Json &out) {
    out = nullptr;
    // The object is searched directly because lookup would treat null as absent. This row never
    // fails the reading, but it has to test the flag itself to stay inert after a failure.
    if (!m_ok)
        return;
    const auto it = m_object.find(key);
    if (it != m_object.end())
        out = *it;
}

void ZlvJsonReader::anyList(const char *key, Json &out) {
    out = Json::array();
    const Json *value = lookup(key, false);
    if (!value)
        return;
    if (!value->is_array())
        return fail(key);
    out = *value;
}

void ZlvJsonReader::textList(const char *key, std::vector<QString> &out, bool required) {
    out.clear();
    const Json *value = lookup(key, required);
    if (!value)
        return;
    if (!value->is_array())
        return fail(key);
    for (const auto &element : *value) {
        if (!element.is_string()) {
            // Drops the texts read so far: a list such as ["a", 1] leaves the output empty, not
            // holding "a".
            out.clear();
            return fail(key);
        }
        out.push_back(QString::fromStdString(element.get<std::string>()));
    }
}

void ZlvJsonReader::textForm(const char *key, QString &out, const QString &missing) {
    out = missing;
    // lookup filters out null, so a null value gives the caller's text here, while a direct call
    // of textFormOf gives "null".
    if (const ZlvJson *value = lookup(key, false))
        out = textFormOf(*value);
}

QString ZlvJsonReader::textFormOf(const ZlvJson &value) {
    // Scalars are tried first because dump would put quotes around a text; what is left, an object
    // or an array, is written as compact JSON.
    if (const std::optional<std::string> text = ZlvScalarText::of(value))
        return QString::fromStdString(*text);
    if (value.is_null())
        return QStringLiteral("null");
    return QString::fromStdString(value.dump());
}
