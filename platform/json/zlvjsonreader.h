#pragma once

#include "platform/json/zlvnumber.h"
#include "platform/services/zlviso8601.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What a record reader does with one key: fail when it is missing or null, or take a default.
// Defaults differ key by key, so every row names its own.
template <typename T> struct ZlvKeyRule {
    bool required = true;
    T fallback{};
};

template <typename T> [[nodiscard]] ZlvKeyRule<T> zlvRequired() {
    return {true, T{}};
}
template <typename T> [[nodiscard]] ZlvKeyRule<T> zlvOr(T fallback) {
    return {false, std::move(fallback)};
}

// Reads a record from one JSON object, one key row at a time, in the order of the record's key
// table. A row whose value is of another JSON kind, or a required key that is missing or null,
// marks the whole reading as failed; the reader then ignores the remaining rows and the caller
// yields no record. An integer is a JSON number written without fraction or exponent.
class ZlvJsonReader final {
public:
    using Json = ZlvJson;
    // A value that is not an object fails at once.
    explicit ZlvJsonReader(const ZlvJson &object);
    // The reader refers to the object it reads: it must outlive the reader.
    explicit ZlvJsonReader(ZlvJson &&) = delete;

    [[nodiscard]] bool ok() const { return m_ok; }
    // The first key that failed, for diagnostics ("" while ok).
    [[nodiscard]] const QString &failedKey() const { return m_failedKey; }

    void text(const char *key, QString &out, const ZlvKeyRule<QString> &rule);
    void integer(const char *key, std::int64_t &out, const ZlvKeyRule<std::int64_t> &rule);
    // Any JSON number.
    void decimal(const char *key, double &out, const ZlvKeyRule<double> &rule);
    // A JSON number written with a fraction or an exponent (5.0, 5e0); an integer such as 5 fails.
    void real(const char *key, double &out, const ZlvKeyRule<double> &rule);
    void flag(const char *key, bool &out, const ZlvKeyRule<bool> &rule);
    // An ISO 8601 text.
    void date(const char *key, ZlvDateTime &out, const ZlvKeyRule<ZlvDateTime> &rule);
    // Held as it came; missing or null take the rule's fallback (required: must be present and not null).
    void any(const char *key, ZlvJson &out, const ZlvKeyRule<ZlvJson> &rule);
    // Held as it came, missing stays null: the value is stored unchanged whatever it is.
    void anyAsIs(const char *key, Json &out);
    // A JSON list held as it came, its elements of any kind; missing or null: an empty list.
    void anyList(const char *key, Json &out);
    // A list whose every element is a JSON string; missing or null: empty (or failure if required).
    void textList(const char *key, std::vector<QString> &out, bool required);
    // A JSON array held as it came, its elements untested; missing or null: an empty array (or
    // failure if required).
    void array(const char *key, Json &out, bool required);
    // The value written as a text (texts as they are, numbers as ZlvNumberText writes them,
    // booleans "true"/"false", objects and arrays as their JSON text); missing or null: `missing`.
    void textForm(const char *key, QString &out, const QString &missing);

    // A list of records, each read from one JSON object; an element that is not an object, or
    // whose reading fails, fails the whole reading. Missing or null: empty (or failure if required).
    template <typename T>
    void list(const char *key, std::vector<T> &out,
              const std::function<std::optional<T>(const ZlvJson &)> &read, bool required) {
        const ZlvJson *value = lookup(key, required);
        out.clear();
        if (!value)
            return;
        if (!value->is_array())
            return fail(key);
        for (const auto &element : *value) {
            std::optional<T> item = element.is_object() ? read(element) : std::nullopt;
            if (!item)
                return fail(key);
            out.push_back(std::move(*item));
        }
    }

    // One nested record; missing or null leaves `out` empty (or fails if required).
    template <typename T>
    void object(const char *key, std::optional<T> &out,
                const std::function<std::optional<T>(const ZlvJson &)> &read, bool required) {
        const ZlvJson *value = lookup(key, required);
        out.reset();
        if (!value)
            return;
        if (!value->is_object())
            return fail(key);
        out = read(*value);
        if (!out)
            fail(key);
    }

    // Rows of a field that may stay absent: a missing or null value leaves `out` empty (no default),
    // a value of another JSON kind fails the reading.
    void text(const char *key, std::optional<QString> &out);
    void integer(const char *key, std::optional<std::int64_t> &out);
    // Any JSON number, kept in the form it came in.
    void number(const char *key, std::optional<ZlvNumber> &out);
    void flag(const char *key, std::optional<bool> &out);

    // The records of the array under `key` of a response body, all or nothing: nothing when
    // `container` is not an object, the key is missing or holds no array, or one element is not an
    // object or cannot be read.
    template <typename T, typename Read>
    [[nodiscard]] static std::optional<std::vector<T>> records(const Json &container, const char *key,
                                                               Read read) {
        if (!container.is_object())
            return std::nullopt;
        const auto it = container.find(key);
        if (it == container.end() || !it->is_array())
            return std::nullopt;
        std::vector<T> out;
        out.reserve(it->size());
        for (const Json &element : *it) {
            std::optional<T> record = element.is_object() ? read(element) : std::nullopt;
            if (!record)
                return std::nullopt;
            out.push_back(std::move(*record));
        }
        return out;
    }

    // The text form of a value, shared with the writers.
    [[nodiscard]] static QString textFormOf(const ZlvJson &value);
    [[nodiscard]] static bool isInteger(const ZlvJson &value);
    // The text under `key` of an object; nothing when `value` is not an object or the value
    // under `key` is missing or not a text.
    [[nodiscard]] static std::optional<QString> optionalText(const ZlvJson &value, const char *key);

private:
    // The value under `key` when it is present and not null; nullptr otherwise (and a failure when
    // the key is required, or when the reading already failed).
    const ZlvJson *lookup(const char *key, bool required);
    void fail(const char *key);
    template <typename T, typename Convert>
    void row(const char *key, T &out, const ZlvKeyRule<T> &rule, Convert convert);
    template <typename T, typename Convert>
    void optionalRow(const char *key, std::optional<T> &out, Convert convert);

    const ZlvJson &m_object;
    bool m_ok = true;
    QString m_failedKey;
};
